| Scroll update, both terms: last frame's values to the shadows, the zoom
| byte and its offsets, then the across term and, after the travel takes
| camera_dy, the along term. A divisor of 0 leaves the products undivided.
#include "layers.inc"

	jmp	update

	.section .far,"ax"
update:
	SCROLL_SHADOWS 1
	jsr	ZOOM_OFFSET
	move.l	%d0,LAYER_SCROLL_Y(%a4)
	move.l	%d1,LAYER_SCROLL_X(%a4)
	ACROSS_TERM 1
	ACROSS_STORE
	ALONG_TERM 1
	ALONG_STORE
	rts
