| Frame step 6 + 2n and height -(18 + 6n) from bits 9-10 of +102.
#include "large_enemy.h"

	move.w	LE_FRAME_BITS(%a4),%d1
	lsr.w	#8,%d1
	andi.w	#6,%d1
	addq.w	#6,%d1
	move.w	%d1,%d0
	add.w	%d0,%d0
	add.w	%d1,%d0
	neg.w	%d0
	move.w	%d0,LE_TARGET(%a4)
	rts
