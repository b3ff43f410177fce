| Scroll update, across term only: the along-scroll fields are the
| program's own, and the zoom byte stays as the record holds it.
#include "layers.inc"

	jmp	update

	.section .far,"ax"
update:
	SCROLL_SHADOWS 0
	jsr	ZOOM_OFFSET
	move.l	%d1,LAYER_SCROLL_X(%a4)
	ACROSS_TERM
	ACROSS_STORE
	rts
