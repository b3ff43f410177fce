| Two beat countdowns of the arm-carrying enemy (a4): a count that has
| run out moves its index on (1..6 once, then 3..6 over again) and
| reloads from the beat table; then every count runs down by one.
#include "arm_enemy.h"

	lea	AE_BEAT_A(%a4),%a1
	bsr.s	beat
	lea	AE_BEAT_B(%a4),%a1
beat:	tst.b	1(%a1)
	bne.s	2f
	addq.b	#1,(%a1)
	cmpi.b	#6,(%a1)
	ble.s	1f
	move.b	#3,(%a1)
1:	moveq	#0,%d0
	move.b	(%a1),%d0
	lea	AE_BEAT_TIMES,%a0
	move.b	(%a0,%d0.w),1(%a1)
2:	subq.b	#1,1(%a1)
	rts
