| The flight off the screen: the heading toward the course, the turret
| along the heading.
#include "gunflyer_states.inc"

	jmp	fly_off

	.section .far,"ax"
fly_off:
	TURN_FIELD GF_HEADING, 768, GF_COURSE(%a4)
	move.w	%d0,GF_GUN_ANGLE(%a4)
	STEER_ALONG GF_HEADING(%a4)
	jmp	GF_COMMON_UPDATE
