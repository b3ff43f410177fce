| Holds the body with its two animated sprites; when the count runs out
| it brakes, its depth speed is cleared and the climb starts at once.
#include "boss_states.inc"

	FAR_ENTRY
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jsr	BS_SPRITES
	jmp	ST_TAIL
1:	move.l	#ST_CLIMB,BS_STATE(%a4)
	move.l	#BOSS_BRAKE,BS_MOVEMENT(%a4)
	clr.l	BS_VZ(%a4)
	jmp	ST_CLIMB
