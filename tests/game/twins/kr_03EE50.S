| Turning away: the heading toward the course, the turret after the
| heading; once the turret points along the heading, the flight off.
#include "gunflyer_states.inc"

	jmp	turn_away

	.section .far,"ax"
turn_away:
	HEADING_TURN 768
	GUN_TO_HEADING 1152
	bne.s	1f
	move.l	#GF_FLY_OFF,GF_STATE(%a4)
1:	STEER_HEADING
	jmp	GF_COMMON_UPDATE
