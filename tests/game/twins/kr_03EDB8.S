| Aim and turn until the turret points at the target; then a firing run
| begins.
#include "gunflyer_states.inc"

	jsr	GF_GUN_AIM
	tst.b	%d7
	beq.s	1f
	move.l	#GF_FIRING_RUN,GF_STATE(%a4)
	move.w	#1,GF_FIRE_CLOCK(%a4)
	move.w	#5,GF_TIMER(%a4)
1:	jmp	GF_TURN_TAIL
