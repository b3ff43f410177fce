| Eight digits of d0 from the top nibble down a column from a0: the leading
| zeros of the first six as the blank word, the rest as digit tiles.

#include "text.inc"

	move.b	#0x30,%d2		| the blank word: d2 bits 8-15 over tile 0x30
	moveq	#15,%d4
	move.w	#6-1,%d3
.Llead:	rol.l	#4,%d0
	move.w	%d0,%d5
	and.w	%d4,%d5
	bne	.Lfirst
	move.w	%d2,(%a0)
	lea	TEXT_ROW(%a0),%a0
	dbf	%d3,.Llead
	move.w	#2-1,%d3		| the last two always show
.Ldigit:
	rol.l	#4,%d0
	move.w	%d0,%d5
	and.w	%d4,%d5
.Lshow:	move.b	(DIGIT_TILES,%za0,%d5.w),%d1
	move.w	%d1,(%a0)
	lea	TEXT_ROW(%a0),%a0
	dbf	%d3,.Ldigit
	rts
.Lfirst:
	addq.w	#2,%d3			| this position, the leading ones left, the last two
	bra	.Lshow
