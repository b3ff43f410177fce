| Scroll update, both terms: last frame's values to the shadows, the zoom
| byte and its offsets, then the across term and, after the travel takes
| camera_dy, the along term. A divisor of 0 leaves the products undivided.
#include "layers.inc"

	jmp	update

	.section .far,"ax"
update:
	SCROLL_START
	ACROSS_TERM 1
	ACROSS_STORE
	ALONG_TERM 1
	ALONG_STORE
	rts
