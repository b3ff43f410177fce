| Ground turret, start: colour, hit points, its layer point, every
| direction field from the spawn byte, the waiting state; then drawn.
#include "ground_enemy.inc"

	jmp	start

	.section .far,"ax"
start:	move.w	#40,OBJ_SPRITE_ATTR(%a4)
	move.w	#223,GE_HIT_POINTS(%a4)
	move.w	#-1,OBJ_HIT_FLASH(%a4)
	GROUND_PROJECTION
	move.b	GE_SPAWN_STATE(%a4),%d0
	move.b	%d0,OBJ_HEADING(%a4)
	move.b	%d0,TURRET_TARGET(%a4)
	move.b	%d0,BARREL_ANGLE(%a4)
	move.b	%d0,BARREL_FRAME(%a4)
	move.b	%d0,BARREL_FRAME_PREV(%a4)
	move.l	#TURRET_WAITING,OBJ_STATE(%a4)
	ON_GROUND
	TURRET_DRAW
