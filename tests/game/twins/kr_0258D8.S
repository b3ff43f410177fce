| Point hit: the first targetable player whose point box holds (d0, d1),
| lower bounds in and upper bounds out, gets bit 7 of its hit flag.
#include "bullets.h"

.macro	POINT_IN_BOX player, bit
	btst	#\bit,PLAYERS_TARGETABLE
	beq.s	.Lmiss\@
	cmp.l	\player+PLAYER_POINT_BOX+8,%d1
	blt.s	.Lmiss\@
	cmp.l	\player+PLAYER_POINT_BOX+12,%d1
	bge.s	.Lmiss\@
	cmp.l	\player+PLAYER_POINT_BOX,%d0
	blt.s	.Lmiss\@
	cmp.l	\player+PLAYER_POINT_BOX+4,%d0
	bge.s	.Lmiss\@
	bset	#7,\player+PLAYER_HIT
	rts
.Lmiss\@:
.endm

	jmp	test			| the code does not fit before 0x025930

	.section .far,"ax"
test:	POINT_IN_BOX PLAYER_1, 0
	POINT_IN_BOX PLAYER_2, 1
	rts
