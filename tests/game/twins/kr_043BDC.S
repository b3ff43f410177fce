| Holds the body after the re-arm; when the count runs out the sprite
| hold starts, its first frame at once.
#include "boss_states.inc"

	FAR_ENTRY
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jmp	ST_TAIL
1:	move.l	#ST_HOLD_SPRITES,BS_STATE(%a4)
	move.w	#16,BS_TIMER(%a4)
	subq.w	#1,BS_TIMER(%a4)
	jsr	BS_SPRITES
	jmp	ST_TAIL
