| Turning away: the heading toward the course, the turret after the
| heading; once the turret points along the heading, the flight off.
#include "gunflyer_states.inc"

	jmp	turn_away

	.section .far,"ax"
turn_away:
	HEADING_TURN 768
	move.w	GF_GUN_ANGLE(%a4),%d0
	move.w	#1152,%d1
	move.b	GF_HEADING(%a4),%d2
	jsr	GF_TURN
	move.w	%d0,GF_GUN_ANGLE(%a4)
	move.b	GF_GUN_ANGLE(%a4),%d0
	cmp.b	GF_HEADING(%a4),%d0
	bne.s	1f
	move.l	#GF_FLY_OFF,GF_STATE(%a4)
1:	STEER_HEADING
	jmp	GF_COMMON_UPDATE
