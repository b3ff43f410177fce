| Its frame: the across update, and along the scroll s x 256 / 10.
#include "layers.inc"

	jmp	frame

	.section .far,"ax"
frame:	jsr	SCROLL_ACROSS
	move.w	CAMERA_DY_WORD,%d0
	ext.l	%d0
	asl.l	#8,%d0
	divs.l	#10,%d0
	add.l	%d0,LAYER_SCROLL_Y(%a4)
	rts
