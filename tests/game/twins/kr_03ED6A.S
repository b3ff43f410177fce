| Aim and turn until the flyer moves down the screen at 384 or more. The
| turn tail (0x03ED90) follows: turn, steer, update.
#include "gunflyer_states.inc"

	cmpi.l	#384,GF_VEL_Y(%a4)
	blt.s	1f
	move.l	#GF_WAIT_AIM,GF_STATE(%a4)
1:	jsr	GF_GUN_AIM
	bra.s	tail

	.org	GF_TURN_TAIL - GF_CLIMB
tail:	jmp	turn_tail

	.section .far,"ax"
turn_tail:
	TURN_TAIL 1280
