| The logo offsets the zoom task follows.
#include "title.inc"

	jmp	offsets

	.section .far,"ax"
offsets:
	ZOOM_OFFSETS
	rts
