| Its frame: the zoomed update, playfield 3's Y-scroll shadow and the tile
| scroll across each 8 pixels on, the due band.
#include "layers.inc"

	jmp	frame

	.section .far,"ax"
frame:	jsr	SCROLL_ZOOMED
	addq.w	#8,0x004000C0
	addq.w	#8,LAYER_TILE_X(%a4)
	jsr	BAND_DUE
	rts
