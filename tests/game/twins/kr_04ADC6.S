| Scripted ground enemy moving with its gun firing: commands read as they
| end, a hold stands it still.
#include "ground_enemy.inc"

	jmp	moving

	.section .far,"ax"
moving:	READ_AND_MOVE STATE_MOVING, hold
hold:	move.l	#STATE_STANDING,OBJ_STATE(%a4)
	move.w	#2,GUN_MODE(%a4)
	jmp	STATE_STANDING
