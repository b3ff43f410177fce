| Damped flat effect: the state moves to its step, whose frames are drawn
| as the flat step's and whose motion slows sideways and settles onto the
| scrolling ground.
#include "effects.inc"

	move.l	#DAMPED_FLAT_STEP,OBJ_STATE(%a4)
	.org	DAMPED_FLAT_STEP - DAMPED_FLAT
	jmp	step			| the sprite sets lie at 0x03B54C

	.section .far,"ax"
step:	FLAT_FRAME
	DAMP_X
	DAMP_Y
	rts
