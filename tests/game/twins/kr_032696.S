| One definition at a1, both offsets through the zoom row at a2; the zoom
| word d4 as it is.
#include "sprite.inc"

	ZOOMED_POSITION %a2, %a2
	move.l	(%a1)+,%d0
	jmp	FRAME_DATA
