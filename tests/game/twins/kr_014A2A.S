| Its frame: the layer ends once playfield 1's X-scroll shadow reaches 768
| pixels; until then it drifts 104 across and 176 along (24.8) per frame
| before the both-term update and the due band.
#include "layers.inc"

	jmp	frame

	.section .far,"ax"
frame:	cmpi.w	#768,0x004000B4
	blt.s	1f
	clr.l	LAYER_ROUTINE(%a4)
	rts
1:	subi.l	#104,LAYER_ORIGIN_X(%a4)
	addi.l	#176,LAYER_TRAVEL(%a4)
	jsr	SCROLL_BOTH
	jsr	BAND_DUE
	rts
