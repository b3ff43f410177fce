| One scattered element placed in the first free slot once the clock has
| passed 60 and fewer than the spawn byte's count are out: its kind from
| the random long, its x offset redrawn (at most four times) while it lies
| within 8 screen units of another placed element.
#include "elements.h"

	movem.l	%d0-%d2/%a3,-(%sp)
	cmpi.w	#60,EL_SCATTER_CLOCK(%a4)
	ble.s	9f
	move.b	EL_SCATTER_COUNT(%a4),%d0
	cmp.b	EL_SPAWN_BYTE(%a4),%d0
	bge.s	9f
	lea	EL_TABLE(%a4),%a3
	moveq	#EL_SCATTER_SLOTS - 1,%d2
1:	tst.w	(%a3)
	beq.s	2f
	addq.l	#8,%a3
	dbf	%d2,1b
	bra.s	9f
2:	move.w	#1,(%a3)
	move.l	EL_RNG,%d0
	ror.l	%d2,%d0
	moveq	#0,%d1
	move.b	%d0,%d1
	divu.w	#6,%d1
	swap	%d1
	move.b	%d1,2(%a3)
	moveq	#0,%d3
3:	move.l	%d0,%d2
	ror.l	#3,%d2
	moveq	#0,%d0
	move.w	%d2,%d0
	divu.w	#48,%d0
	swap	%d0
	ext.l	%d0
	subi.l	#24,%d0
	asl.l	#8,%d0
	bsr.s	spaced
	beq.s	4f
	addq.w	#1,%d3
	cmpi.w	#4,%d3
	bgt.s	4f
	move.l	%d2,%d0
	bra.s	3b
4:	move.l	%d0,4(%a3)
	addq.b	#1,EL_SCATTER_COUNT(%a4)
9:	movem.l	(%sp)+,%d0-%d2/%a3
	rts

| Z clear when the x offset d0 lies within 2048 of another placed slot.
spaced:	movem.l	%d6-%d7/%a0,-(%sp)
	lea	EL_TABLE(%a4),%a0
	moveq	#EL_SCATTER_SLOTS - 1,%d7
1:	cmpa.l	%a0,%a3
	beq.s	2f
	tst.w	(%a0)
	beq.s	2f
	move.l	%d0,%d6
	sub.l	4(%a0),%d6
	bpl.s	3f
	neg.l	%d6
3:	cmpi.l	#2048,%d6
	blt.s	8f
2:	addq.l	#8,%a0
	dbf	%d7,1b
	movem.l	(%sp)+,%d6-%d7/%a0
	move.w	#4,%ccr
	rts
8:	movem.l	(%sp)+,%d6-%d7/%a0
	move.w	#0,%ccr
	rts
