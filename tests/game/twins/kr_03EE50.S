| Turning away: the heading toward the course, the turret after the
| heading; once the turret points along the heading, the flight off.
#include "gunflyer_states.inc"

	jmp	turn_away

	.section .far,"ax"
turn_away:
	TURN_FIELD GF_HEADING, 768, GF_COURSE(%a4)
	TURN_FIELD GF_GUN_ANGLE, 1152, GF_HEADING(%a4)
	move.b	GF_GUN_ANGLE(%a4),%d0
	cmp.b	GF_HEADING(%a4),%d0
	bne.s	1f
	move.l	#GF_FLY_OFF,GF_STATE(%a4)
1:	STEER_ALONG GF_HEADING(%a4)
	jmp	GF_COMMON_UPDATE
