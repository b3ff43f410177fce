| The right arm's routine setter: part_routine := a0 while the arm has hit
| points. The right arm body follows at its own address.
#include "arms.inc"

	jmp	hand_over
	.org	ARM_BODY_RIGHT - 0x047758
	jmp	body

	.section .far,"ax"
hand_over:
	tst.w	ARM_RIGHT+PART_HP(%a4)
	bmi.s	1f
	move.l	%a0,ARM_RIGHT+PART_ROUTINE(%a4)
1:	rts

| The right arm body, as the part dispatch runs it.
body:	ARM_RIGHT_BODY
