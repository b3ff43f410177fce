| Aimed shot in steady flight on the player plane: moved, tested against
| the players' point boxes, drawn flat.
#include "enemy_shots.inc"

	jmp	steady			| ROM tables follow at 0x048E5C

	.section .far,"ax"
steady:	SHOT_MOVE
	jsr	POINT_HIT
	AIMED_SPRITE 0
	jsr	FLAT_F_ONE_FRAME
	AIMED_END
