| Zoomed definition: the zoom row of d4's low byte for both offsets.
#include "sprite.inc"

	jmp	zoomed			| the code does not fit before 0x032696

	.section .far,"ax"
zoomed:
	ZOOM_ONE_ROW
	jmp	0x032696
