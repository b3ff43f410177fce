| One sprite below and left of the base position; d0-d3 and a0 kept.
#include "presentation.h"

#define PRE_PROJECTED_DEFINITION 0x0002EA7C

sprite:	movem.l	%d0-%d3/%a0,-(%sp)
	move.w	BASE_X(%a2),%d0
	subi.w	#48,%d0
	move.w	BASE_Y(%a2),%d1
	addi.w	#96,%d1
	move.w	#0x130,%d2
	move.w	#0x120,%d3
	lea	NEAR_SPRITE,%a0
	jsr	PRE_PROJECTED_DEFINITION
	movem.l	(%sp)+,%d0-%d3/%a0
	rts
