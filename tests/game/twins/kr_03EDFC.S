| The firing run: aim, animate the turret and count the run's frames; at
| 40 firing stops and the flyer turns away.
#include "gunflyer_states.inc"

	jsr	GF_GUN_AIM
	GUN_FRAME_STEP
	addq.b	#1,GF_FIRE_RUN(%a4)
	cmpi.b	#40,GF_FIRE_RUN(%a4)
	bne.s	1f
	st	GF_FIRE_CLOCK(%a4)
	move.l	#GF_TURN_AWAY,GF_STATE(%a4)
1:	jmp	GF_TURN_TAIL
