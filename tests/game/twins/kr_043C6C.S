| Holds the body on the plane; when the count runs out both side parts
| start their slide-out and the wait for it runs at once.
#include "boss_states.inc"

	FAR_ENTRY
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jmp	ST_TAIL
1:	move.l	#ST_SLIDE_WAIT,BS_STATE(%a4)
	move.l	#SIDE_START_LEFT,BS_SIDE_LEFT+BS_SLOT_ROUTINE(%a4)
	move.l	#SIDE_START_RIGHT,BS_SIDE_RIGHT+BS_SLOT_ROUTINE(%a4)
	jmp	ST_SLIDE_WAIT
