| Layer program without depth or zoom, parallax 1/1 on playfield 0's
| reset; its frame (the game's own from then on) runs once here: the
| both-term update, playfield 0's Y-scroll shadow 8 pixels on, the band.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	jsr	RESET_0
	SET_UP	0x0101, 0, 0, 0x019224
	move.l	#0x019210,LAYER_ROUTINE(%a4)
	jsr	SCROLL_BOTH
	addq.w	#8,SHADOW_Y
	jsr	BAND_DUE
	rts
