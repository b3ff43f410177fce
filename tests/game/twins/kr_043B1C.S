| Counts the frames before the kick under the first phase's tick; when
| they run out the body is kicked along the target velocity into the
| glide, whose first count runs at once.
#include "boss_states.inc"

	FAR_ENTRY
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	PHASE_ONE_TICK
1:	move.l	#ST_GLIDE,BS_STATE(%a4)
	move.l	#BOSS_GLIDE,BS_MOVEMENT(%a4)
	move.w	#18,BS_TIMER(%a4)
	move.l	BS_TARGET_VX(%a4),%d0
	move.l	BS_TARGET_VY(%a4),%d1
	move.l	%d0,BS_VX(%a4)
	move.l	%d1,BS_VY(%a4)
	jmp	ST_GLIDE
