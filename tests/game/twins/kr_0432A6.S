| The boss rides in with the ground down to y 0x2000; then it eases toward
| a slow climb (the frame of that change is left to the boss's own code).
#include "boss_opening.inc"

	jmp	ride

	.section .far,"ax"
ride:	cmpi.l	#0x2000,OBJ_POS_Y(%a4)
	ble.s	1f
	RIDE_GROUND
	jmp	STATE_TAIL
1:	move.l	#ST_WAIT_CLIMB,OBJ_STATE(%a4)
	move.l	#BOSS_APPROACH_32,BOSS_MOVEMENT(%a4)
	clr.l	BOSS_TARGET_VX(%a4)
	move.l	#144,BOSS_TARGET_VY(%a4)
	move.l	GROUND_SCROLL_DY,OBJ_VEL_Y(%a4)
	jmp	STATE_TAIL
