| The first sprite chain, into the depth-sorted list from the base
| position.
#include "presentation.inc"

#define PRE_PROJECTED_ONE_FRAME 0x0002EC78

.macro	DEPTH_SEGMENT
	move.w	CHAIN_X(%a2),%d0
	add.w	BASE_X(%a2),%d0
	move.w	CHAIN_Y(%a2),%d1
	add.w	BASE_Y(%a2),%d1
	move.w	#0x135,%d2
	jsr	PRE_PROJECTED_ONE_FRAME
.endm

chain:	CHAIN	CHAIN_FRAMES_1, DEPTH_SEGMENT
	rts
