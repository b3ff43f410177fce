| The laser item, one frame (a4 the slot). A touch, a refused depth
| request and a plane of another layer are the game's own.
#include "laser_item.inc"

	jmp	frame

	.section .far,"ax"
frame:	LASER_ITEM_FRAME 0
