| The glide under the first phase's tick; at its end the hit points are
| capped, the tick is stopped for good and the body waits for its guns.
#include "boss_states.inc"

	FAR_ENTRY
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	PHASE_ONE_TICK
1:	cmpi.w	#BS_HP_CAP,BS_HP(%a4)
	ble.s	2f
	move.w	#BS_HP_CAP,BS_HP(%a4)
2:	move.l	#ST_REARM,BS_STATE(%a4)
	move.l	#BOSS_GLIDE,BS_MOVEMENT(%a4)
	move.w	#-1,BS_PHASE(%a4)
	clr.b	BS_REQUESTS(%a4)
	jmp	ST_TAIL
