| Stance of the arm-carrying enemy (a4): the extension picks the
| selector, then, when the stance timer has run out, the stance steps
| down (selector 0 or past 2) or up (1: to 3 and stay, 2: swing 2-3).
#include "arm_enemy.h"

	move.w	AE_EXT_MODE(%a4),%d0
	beq.s	timer
	move.w	AE_EXT_COUNT(%a4),%d1
	cmpi.w	#2,%d0
	beq.s	sel0
	cmpi.w	#3,%d0
	bne.s	1f
	cmpi.w	#8,%d1
	bgt.s	timer
sel0:	clr.w	AE_SELECTOR(%a4)
	bra.s	timer
1:	cmpi.w	#7,%d1
	ble.s	timer
	move.w	#1,AE_SELECTOR(%a4)
timer:	tst.w	AE_STANCE_TIMER(%a4)
	bmi.s	step
	subq.w	#1,AE_STANCE_TIMER(%a4)
	rts
step:	move.w	AE_SELECTOR(%a4),%d1
	cmpi.w	#2,%d1
	bls.s	1f
	moveq	#0,%d0
	move.w	AE_STANCE_DELAYS,%d2
	bra.s	down
1:	move.w	%d1,%d0
	add.w	%d1,%d1
	lea	AE_STANCE_DELAYS,%a0
	move.w	(%a0,%d1.w),%d2
	tst.w	%d0
	beq.s	down
	move.w	AE_STANCE(%a4),%d3
	addq.w	#1,%d3
	cmpi.w	#3,%d3
	ble.s	set
	moveq	#3,%d3
	cmpi.w	#1,%d0
	beq.s	set
	moveq	#2,%d3
	bra.s	set
down:	move.w	AE_STANCE(%a4),%d3
	subq.w	#1,%d3
	bge.s	set
	moveq	#0,%d3
set:	move.w	%d3,AE_STANCE(%a4)
	subq.w	#1,%d2
	move.w	%d2,AE_STANCE_TIMER(%a4)
	rts
