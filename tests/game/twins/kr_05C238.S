| Exhaust trail spawn: a type-63 record from the enemy pool's last 48 that
| remembers its parent (a4) and starts with every puff free.
#include "puffs.h"

	moveq	#TRAIL_TYPE,%d3
	jsr	ALLOC_ENEMY_TAIL
	tst.l	%a1
	beq.s	9f
	move.w	(%a4),TRAIL_OWNER_TYPE(%a1)
	move.l	%a4,TRAIL_OWNER(%a1)
	moveq	#0,%d0
	moveq	#TRAIL_PUFFS_N - 1,%d1
	lea	TRAIL_FIRST(%a1),%a0
1:	clr.b	(%a0)
	addq.l	#TRAIL_PUFF_SIZE,%a0
	dbf	%d1,1b
9:	rts
