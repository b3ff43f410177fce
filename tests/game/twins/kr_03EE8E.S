| The flight off the screen: the heading toward the course, the turret
| along the heading.
#include "gunflyer_states.inc"

	jmp	fly_off

	.section .far,"ax"
fly_off:
	HEADING_TURN 768
	move.w	%d0,GF_GUN_ANGLE(%a4)
	STEER_HEADING
	jmp	GF_COMMON_UPDATE
