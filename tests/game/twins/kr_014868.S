| Its frame: both-term update, playfield 1's X-scroll pixels held at 0 and
| the line tables, until layer 3's layout reaches the block at 0xD2B86.
#include "layers.inc"

#define LAYER_3_LAYOUT (LAYERS + 3 * LAYER_SIZE + LAYER_LAYOUT)

	jmp	frame

	.section .far,"ax"
frame:	movea.l	LAYER_3_LAYOUT,%a0
	cmpi.l	#0xD2B86,4(%a0)
	bne.s	1f
	illegal				| the next state is the game's own
1:	jsr	SCROLL_BOTH
	clr.w	0x004000B2
	bsr.s	lines
	rts

lines:	LINE_TABLES
	rts
