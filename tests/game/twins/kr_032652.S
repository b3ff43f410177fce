| One definition at a1: its offsets times 8, unzoomed.
#include "sprite.inc"

	OFFSET_SCALED
	POSITION_FIRST
	OFFSET_SCALED
	POSITION_SECOND
	moveq	#0,%d4
	move.l	(%a1)+,%d0
	jmp	FRAME_DATA
