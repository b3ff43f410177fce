| One definition at a1, both offsets through the zoom row at a2; the zoom
| word d4 as it is.
#include "sprite.inc"

	OFFSET_ZOOMED %a2
	POSITION_FIRST
	OFFSET_ZOOMED %a2
	POSITION_SECOND
	move.l	(%a1)+,%d0
	jmp	FRAME_DATA
