| The boss rides the ground until its timer runs out; then it eases toward
| a faster climb, whose state's test follows at once.
#include "boss_opening.inc"

	jmp	ride

	.section .far,"ax"
ride:	TIMER_DOWN
	bmi.s	1f
	RIDE_GROUND
	jmp	STATE_TAIL
1:	move.l	#BOSS_APPROACH_8,BOSS_MOVEMENT(%a4)
	move.l	#320,OBJ_VEL_Y(%a4)
	move.l	#ST_CLIMB_END,OBJ_STATE(%a4)
	move.l	#192,BOSS_TARGET_VY(%a4)
	jmp	ST_CLIMB_END
