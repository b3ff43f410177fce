| One frame of a frame-pointer list, zoomed along each axis: the first
| offset through the row of d4's low byte, the second through its high
| byte's; the zoom word as it is.
#include "sprite.inc"

	ZOOM_ROWS_EACH
	ZOOMED_POSITION %a2, %a3
	move.l	(%a1,%d6.w*4),%d0
	jmp	FRAME_DATA
