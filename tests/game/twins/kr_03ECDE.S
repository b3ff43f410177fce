| The nearer chase: on while the flyer is more than 0x4800 beyond its
| target in y; then it reverses its course, a little off the straight
| reversal. The chase tail (0x03ED1C) follows: aim, turn, steer, update.
#include "gunflyer_states.inc"

	move.l	GF_POS_Y(%a4),%d0
	bmi.s	1f
	movea.l	GF_TARGET(%a4),%a0
	sub.l	GF_POS_Y(%a0),%d0
	cmpi.l	#0x4800,%d0
	bhi.s	tail
1:	move.l	#GF_REVERSE,GF_STATE(%a4)
	subi.b	#128,GF_COURSE(%a4)
	moveq	#4,%d1
	move.b	GF_COURSE(%a4),%d0
	addi.b	#-64,%d0
	bmi.s	2f
	neg.b	%d1
2:	add.b	%d1,GF_COURSE(%a4)
	jmp	GF_REVERSE

	.org	GF_CHASE_TAIL - GF_CHASE_NEAR
tail:	jmp	chase_tail

	.section .far,"ax"
chase_tail:
	CHASE_TAIL
