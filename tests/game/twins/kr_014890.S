| The fading state: as the line frame, with 31 colours darkened by 1 on
| every frame whose count at +68 is odd, until the count runs out.
#include "layers.inc"

	jmp	frame

	.section .far,"ax"
frame:	jsr	SCROLL_BOTH
	clr.w	0x004000B2
	bsr.s	lines
	btst	#0,LAYER_WORK_2 + 1(%a4)
	beq.s	1f
	move.w	#0x2004,%d0
	move.w	#30,%d1
	moveq	#1,%d2
	jsr	0x002D44
1:	subq.w	#1,LAYER_WORK_2(%a4)
	bpl.s	2f
	illegal				| the count is out: the next state is the game's own
2:	rts

lines:	LINE_TABLES
	rts
