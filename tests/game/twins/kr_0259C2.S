| Touch test: d0 = 1 or 2 for the first targetable player whose touch box
| holds the point (d0, d1), lower bounds in and upper bounds out, else 0.
#include "hitbox.inc"

	jmp	test			| the code does not fit before 0x025A0E

	.section .far,"ax"
test:	POINT_IN_PLAYER_BOX PLAYER_1, PLAYER_TOUCH_BOX, 0, 1f
	moveq	#1,%d0
	rts
1:	POINT_IN_PLAYER_BOX PLAYER_2, PLAYER_TOUCH_BOX, 1, 2f
	moveq	#2,%d0
	rts
2:	moveq	#0,%d0
	rts
