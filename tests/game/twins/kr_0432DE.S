| The boss climbs until it has risen 8192 over its start on the ground;
| then it lets the wing pieces go and rides the ground for 32 frames, the
| first of them at once.
#include "boss_opening.inc"

	jmp	climb

	.section .far,"ax"
climb:	move.l	CAMERA_Y,%d0
	add.l	OBJ_POS_Y(%a4),%d0
	sub.l	BOSS_START_Y(%a4),%d0
	cmpi.l	#8191,%d0
	ble.s	1f
	move.l	#ST_CLIMB,OBJ_STATE(%a4)
	move.l	#BOSS_APPROACH_8,BOSS_MOVEMENT(%a4)
	clr.l	OBJ_VEL_Y(%a4)
	move.l	#32,BOSS_TARGET_VY(%a4)
	move.w	#32,BOSS_TIMER(%a4)
	st	BOSS_WING_RELEASE(%a4)
	TIMER_DOWN
	RIDE_GROUND
1:	jmp	STATE_TAIL
