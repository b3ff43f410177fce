| One definition, the first offset through the zoom row at a2, the second
| through the row at a3; the zoom word d4 as it is.
#include "sprite.inc"

	ZOOMED_POSITION %a2, %a3
	move.l	(%a1)+,%d0
	bra	frame_data

	.org	FRAME_DATA - 0x0326FA
| The frame-data routine: draws the frame that the frame pointer in d0 names
| at the position long d1, with the zoom word d4 and the colour in d5's low
| byte, as 16-byte entries down from a0. Leaves a0 at the anchor, a4 at the
| frame data and d0.w at the room test's result; a frame without room above
| the list limit is skipped whole.
frame_data:
	movem.l	%d2-%d3/%d6-%d7/%a3,-(%sp)
	moveq	#0,%d7			| the mirror bits of the controls
	tst.l	%d0
	bpl.s	1f
	move.w	#0x100,%d7
1:	btst	#30,%d0
	beq.s	2f
	ori.w	#0x200,%d7
2:	andi.l	#0xFFFFFF,%d0
	movea.l	%d0,%a4
	moveq	#0,%d2
	moveq	#0,%d3
	move.b	(%a4),%d2
	move.b	1(%a4),%d3
	bclr	#7,%d2
	beq	run
	lea	2(%a4),%a3		| block: d2 = kind, d3 = size
	move.w	%d3,%d6
	bsr	room
	bmi	skip
	tst.w	%d2
	beq	single
	divu.w	#5,%d2			| kind / 5, remainder above
	move.l	%d2,%d3
	swap	%d3			| kind mod 5
	tst.w	%d3
	beq.s	one_tile		| 5, 10, 15, 20
	tst.w	%d2
	bne	grid			| runs = d3 + 1, tiles per run = d2 + 1
one_tile:				| kinds 1-5, 10, 15, 20
	btst	#8,%d7
	bne.s	single
	lea	1(%a3,%d6.w),%a3	| the word one byte past the tile words
	bra.s	single

run:	move.w	2(%a4),%d6		| d2 = runs - 1, d3 = tiles per run - 1
	lea	4(%a4),%a3
	bsr	room
	bmi	skip
	exg	%d2,%d3			| as the block's: d2 = tiles - 1, d3 = runs - 1
	move.w	%d2,%d6
	or.w	%d3,%d6
	bne	grid_run
	andi.w	#0xFF,%d5		| one run of one: an anchor and an end
	lea	-16(%a0),%a0
	move.w	#0x7400,%d6
	or.w	%d7,%d6
	move.w	%d6,8(%a0)
	move.w	2(%a3),(%a0)
	bra.s	anchor

single:	andi.w	#0xFF,%d5
	lea	-16(%a0),%a0
	move.w	%d5,%d6
	or.w	%d7,%d6
	move.w	%d6,8(%a0)
	move.l	%d1,4(%a0)
	move.w	%d4,2(%a0)
	move.w	(%a3),(%a0)
	bra	skip

anchor:	lea	-16(%a0),%a0
	move.w	%d5,%d6
	ori.w	#0x800,%d6
	or.w	%d7,%d6
	move.w	%d6,8(%a0)
	move.l	%d1,4(%a0)
	move.w	%d4,2(%a0)
	move.w	(%a3),(%a0)
	bra	skip

grid_run:
	bsr	grid_entries
	tst.w	%d2
	beq.s	skip
	tst.w	%d3
	beq.s	skip
	move.w	#0xFFFF,%d0		| the run loops' count left in d0
	bra.s	skip

grid:	bsr	grid_entries
skip:	movem.l	(%sp)+,%d2-%d3/%d6-%d7/%a3
	rts

| d0.w := a0.w - 8 x the size in d6 - the limit word; negative: no room.
room:	move.w	%d6,%d0
	lsl.w	#3,%d0
	neg.w	%d0
	add.w	%a0,%d0
	sub.w	SPRITE_LIST_LIMIT + 2,%d0
	rts

| The grid of d3 + 1 runs of d2 + 1 tiles from the tile words at a3, its
| last entry written first, the anchor last. Keeps d2 and d3.
grid_entries:
	andi.w	#0xFF,%d5
	move.w	%d0,-(%sp)
	move.w	%d3,-(%sp)		| 6(sp): runs - 1
	move.w	%d2,-(%sp)		| 4(sp): tiles - 1
	move.w	%d2,%d0
	addq.w	#1,%d0
	move.w	%d0,-(%sp)		| 2(sp): tiles per run
	movem.l	%d2-%d3/%a4,-(%sp)
	exg	%d2,%d3			| d2 = run, d3 = place
	lea	12(%sp),%a4		| the frame's counts
3:	lea	-16(%a0),%a0
	move.w	%d2,%d6			| the stored tile of this place
	btst	#8,%d7
	beq.s	4f
	neg.w	%d6
	add.w	4(%a4),%d6
4:	mulu.w	(%a4),%d6
	move.w	%d3,%d0
	btst	#9,%d7
	beq.s	5f
	neg.w	%d0
	add.w	2(%a4),%d0
5:	add.w	%d0,%d6
	add.w	%d6,%d6
	move.w	(%a3,%d6.w),%d6
	move.w	%d2,%d0
	or.w	%d3,%d0
	beq.s	8f			| the anchor
	move.w	#0x7C00,%d0		| the next tile of a run
	tst.w	%d3
	bne.s	6f
	move.w	#0xCC00,%d0		| the first tile of the next run
6:	cmp.w	4(%a4),%d2
	bne.s	7f
	cmp.w	2(%a4),%d3
	bne.s	7f
	move.w	#0x7400,%d0		| the last entry ends the block
	tst.w	%d3
	bne.s	7f
	move.w	#0xC400,%d0
7:	or.w	%d7,%d0
	move.w	%d0,8(%a0)
	move.w	%d6,(%a0)
	subq.w	#1,%d3
	bpl.s	3b
	move.w	2(%a4),%d3
	subq.w	#1,%d2
	bra.s	3b
8:	move.w	%d5,%d0
	ori.w	#0x800,%d0
	or.w	%d7,%d0
	move.w	%d0,8(%a0)
	move.l	%d1,4(%a0)
	move.w	%d4,2(%a0)
	move.w	%d6,(%a0)
	movem.l	(%sp)+,%d2-%d3/%a4
	addq.l	#6,%sp
	move.w	(%sp)+,%d0
	rts
