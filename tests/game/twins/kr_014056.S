| Its frame: both-term update, playfield 2's Y-scroll shadow 8 pixels on,
| the due band. The layout's end word hands the layer to other code.
#include "layers.inc"

	jmp	frame

	.section .far,"ax"
frame:	movea.l	LAYER_LAYOUT(%a4),%a0
	cmpi.w	#0x8002,(%a0)
	bne.s	1f
	illegal				| the stage's end: the game goes on elsewhere
1:	jsr	SCROLL_BOTH
	addq.w	#8,0x004000B8
	jsr	BAND_DUE
	rts
