| Scripted ground enemy moving with a gun that may only aim: commands read
| as they end, a hold stands it still with the gun by the difficulty. The
| entry state that lets the gun fire as well (no entry of its own) follows.
#include "ground_enemy.inc"

	jmp	moving
	.org	STATE_MOVE_FIRING - 0x04ADA2
	move.w	#2,GUN_MODE(%a4)
	jmp	STATE_MOVING

	.section .far,"ax"
moving:	READ_AND_MOVE STATE_MOVING_AIMED, STATE_GUN_BY_LEVEL
