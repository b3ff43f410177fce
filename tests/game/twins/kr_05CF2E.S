| Smoke emitter's drawing: every live puff, while the sprite entries stay
| 1152 bytes above the list's limit, ages and ends by its frame table, or
| becomes a 2 x 2 block of entries written downward from a0, zoomed and
| placed by its depth, and then moves by its velocity and the ground's
| scroll.
#include "puffs.h"

	jmp	body

	.section .far,"ax"
body:	movea.l	SPRITE_LIST_LIMIT,%a1
	lea	SMOKE_ROOM(%a1),%a1
	move.l	CAMERA_X,%d6
	move.w	#SMOKE_COLOUR,%d5
	lea	SMOKE_FIRST(%a4),%a3
	moveq	#SMOKE_PUFFS_N - 1,%d7
puff:	tst.b	(%a3)
	beq	next
	cmpa.l	%a1,%a0
	bls	next
	addq.b	#1,1(%a3)
	moveq	#0,%d4
	move.b	1(%a3),%d4
	add.w	%d4,%d4
	move.w	(SMOKE_FRAMES,%d4.w),%d4
	bpl.s	1f
	clr.b	(%a3)
	bra	next
1:	add.w	SMOKE_TILE,%d4
	move.w	2(%a3),%d2
	addi.w	#256,%d2
	lea	PUFF_ZOOM_BYTES,%a2
	moveq	#0,%d1
	move.w	%d2,%d1
	moveq	#0,%d3
	move.b	(%a2,%d1.l),%d3
	move.w	%d3,%d1
	lsr.w	#2,%d1
	sub.w	%d1,%d3
	addi.w	#66,%d3
	cmpi.w	#255,%d3
	bls.s	2f
	move.w	#255,%d3
2:	lea	-64(%a0),%a0
	move.w	%d4,%d0
	addq.w	#3,%d0
	move.w	#0x7400 + SMOKE_COLOUR,56(%a0)
	move.w	%d0,48(%a0)
	subq.w	#1,%d0
	move.w	#0xCC00 + SMOKE_COLOUR,40(%a0)
	move.w	%d0,32(%a0)
	subq.w	#1,%d0
	move.w	#0x7C00 + SMOKE_COLOUR,24(%a0)
	move.w	%d0,16(%a0)
	move.w	#0x0800 + SMOKE_COLOUR,8(%a0)
	lea	ZOOM_ROWS,%a2
	move.w	%d3,%d1
	lsl.w	#6,%d1
	move.w	4(%a2,%d1.w),%d1
	move.l	4(%a3),%d0
	sub.l	%d6,%d0
	tst.w	%d2
	beq.s	3f
	divs.w	%d2,%d0
3:	sub.w	%d1,%d0
	andi.w	#0xFFF,%d0
	move.w	%d0,6(%a0)
	move.l	8(%a3),%d0
	tst.w	%d2
	beq.s	4f
	divs.w	%d2,%d0
4:	sub.w	%d1,%d0
	andi.w	#0xFFF,%d0
	move.w	%d0,4(%a0)
	move.w	%d3,%d0
	lsl.w	#8,%d0
	or.w	%d3,%d0
	move.w	%d0,2(%a0)
	move.w	%d4,(%a0)
	move.w	12(%a3),%d0
	ext.l	%d0
	move.w	14(%a3),%d1
	ext.l	%d1
	add.l	GROUND_SCROLL_DY,%d1
	add.l	%d0,4(%a3)
	add.l	%d1,8(%a3)
next:	lea	SMOKE_PUFF_SIZE(%a3),%a3
	dbf	%d7,puff
	rts
