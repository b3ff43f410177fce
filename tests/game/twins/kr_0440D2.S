| The second beam: the first one is let fade for 32 - level frames; when
| that pause is already over, a new beam starts at once and is held.
#include "boss_states.inc"

	FAR_ENTRY
	move.l	#ST_BEAM_PAUSE,BS_STATE(%a4)
	LESS_LEVEL 32
	move.w	%d0,BS_TIMER(%a4)
	clr.b	BS_BEAM(%a4)
	subq.w	#1,BS_TIMER(%a4)
	bpl.s	1f
	st	BS_BEAM(%a4)
	jsr	BS_BEAM_START
	move.l	#ST_BEAM_HOLD,BS_STATE(%a4)
	move.w	#48,BS_TIMER(%a4)
	subq.w	#1,BS_TIMER(%a4)
1:	jmp	ST_TICK
