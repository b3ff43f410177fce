| The homing flyer's run at the nearer player: the goal is that player's
| x, taken from the camera, and the chase step steers toward it.
#include "flyer.inc"
#include "players.h"

	jmp	run			| the run at a table goal follows at 0x04A5D4

	.section .far,"ax"
run:	jsr	FL_NEARER_PLAYER
	move.l	PLAYER_POS_X(%a1),%d0
	sub.l	FL_CAMERA_X,%d0
	move.l	%d0,FL_GOAL_X(%a4)
	move.l	PLAYER_POS_X(%a1),%d0
	sub.l	FL_POS_X(%a4),%d0
	jmp	HF_CHASE
