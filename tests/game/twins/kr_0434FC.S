| Fan delay: when the timer runs out both shoulders are asked for fan A.
#include "boss_opening.inc"

	TIMER_DOWN
	bpl.s	1f
	move.l	#ST_FANS_WAIT,OBJ_STATE(%a4)
	move.b	#12,BOSS_REQUESTS(%a4)
1:	jmp	MONITOR
