| A sprite of an object in depth, shifted to screen pixels, with the zoom
| byte of its depth from the first depth table, drawn as a zoomed frame;
| while the list has room, a request refused for its depth goes on through
| the fallback blocks.
#include "depth_list.inc"

	jmp	emit

	.section .far,"ax"
emit:	BLOCK_CHAIN own, end
	rts

	.even
own:	BLOCK	1, 1, DEPTH_ZOOM_TABLE, DRAW_ZOOMED_FRAME
fallbacks:
	BLOCK_CHAIN_ROWS
end:
