| Gun bursts: when the timer runs out both guns are asked for a burst.
#include "boss_opening.inc"

	TIMER_DOWN
	bpl.s	1f
	move.l	#ST_BURSTS_WAIT,OBJ_STATE(%a4)
	move.b	#3,BOSS_REQUESTS(%a4)
1:	jmp	MONITOR
