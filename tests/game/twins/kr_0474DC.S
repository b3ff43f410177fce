| The left arm's routine setter: part_routine := a0 while the arm has hit
| points. The left arm body follows at its own address.
#include "arms.inc"

	jmp	hand_over
	.org	ARM_BODY_LEFT - 0x0474DC
	jmp	body

	.section .far,"ax"
hand_over:
	tst.w	ARM_LEFT+PART_HP(%a4)
	bmi.s	1f
	move.l	%a0,ARM_LEFT+PART_ROUTINE(%a4)
1:	rts

| The left arm body, as the part dispatch runs it.
body:	ARM_LEFT_BODY
