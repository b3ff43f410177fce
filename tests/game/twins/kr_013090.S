| Tile layout: the commands at a2 into the playfield at a3 up to the end
| word, blocks through the writer of their kind, clears as rectangles of
| empty cells. The band streamer's due test follows at 0x01310A.
#include "layers.inc"

#define END_WORD 0xFFFF

	jmp	layout			| the writer table follows the code

	.org	BAND_DUE - TILE_LAYOUT
	jmp	band_due

	.section .far,"ax"
layout:
	move.w	(%a2)+,%d0
	cmpi.w	#END_WORD,%d0
	beq.s	9f
	btst	#14,%d0
	bne.s	2f
	andi.w	#0x01FF,%d0		| a block: its colour attribute
	swap	%d0
	movea.l	%a3,%a0
	adda.w	(%a2)+,%a0
	move.l	(%a2)+,%d2
	move.l	%d2,%d1
	andi.l	#0x0FFFFFFF,%d2
	movea.l	%d2,%a1
	CALL_WRITER
	bra.s	layout
2:	move.w	%d0,%d1			| a clear: rows, columns, offset
	andi.w	#0x3FFF,%d1
	move.w	(%a2)+,%d0
	movea.l	%a3,%a0
	adda.w	(%a2)+,%a0
	bsr.s	clear
	bra.s	layout
9:	rts

clear:	CLEAR_CELLS

| A band is due once the scroll position is 64 past the streamed one.
band_due:
	move.w	LAYER_SCROLL_POS(%a4),%d0
	sub.w	LAYER_STREAMED(%a4),%d0
	cmpi.w	#64,%d0
	blt.s	1f
	jmp	BAND
1:	rts
