| Layer program at depth 0x8000, zoom 0x5556, parallax 2/3: each frame the
| zoomed update, the layer drawn 32 pixels further along in both its
| playfield 3 X-scroll shadow and its tile scroll, and the due band.
#include "layers.inc"

#define LAYOUT 0x00013E5C
#define FRAME 0x00013E46
#define SHADOW_X_3 0x004000C4

	jmp	init

	.org	FRAME - 0x013E24
	jmp	frame

	.section .far,"ax"
init:	SET_UP	0x0203, 0x8000, 0x5556, LAYOUT
	st	LAYER_ACTIVE(%a4)
	move.l	#FRAME,LAYER_ROUTINE(%a4)
frame:	jsr	SCROLL_ZOOMED
	subi.w	#32,SHADOW_X_3
	subi.w	#32,LAYER_TILE_Y(%a4)
	jsr	BAND_DUE
	rts
