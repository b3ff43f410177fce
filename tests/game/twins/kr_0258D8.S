| Point hit: the first targetable player whose point box holds (d0, d1),
| lower bounds in and upper bounds out, gets bit 7 of its hit flag.
#include "hitbox.inc"

	jmp	test			| the code does not fit before 0x025930

	.section .far,"ax"
test:	POINT_IN_PLAYER_BOX PLAYER_1, PLAYER_POINT_BOX, 0, 1f
	bset	#7,PLAYER_1+PLAYER_HIT
	rts
1:	POINT_IN_PLAYER_BOX PLAYER_2, PLAYER_POINT_BOX, 1, 2f
	bset	#7,PLAYER_2+PLAYER_HIT
2:	rts
