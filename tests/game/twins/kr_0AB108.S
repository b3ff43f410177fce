| One star sprite at screen x d0, y d2 and depth divisor d3, below the
| write pointer a0, while a0 is above the sprite list's limit plus 32: its
| tile by the divisor's scale byte (scale table a2), its colour by the
| record's running counter.

#include "star_field.h"

	jmp	sprite

	.section .far,"ax"
sprite:	move.l	SPRITE_LIST_LIMIT,%d1
	addi.l	#32,%d1
	cmpa.l	%d1,%a0
	bls.s	9f
	lea	-16(%a0),%a0
	moveq	#6,%d1
	and.b	COUNTER(%a4),%d1
	ori.w	#0x98,%d1
	move.w	%d1,8(%a0)
	subq.w	#8,%d0
	andi.w	#0xFFF,%d0
	move.w	%d0,6(%a0)
	subq.w	#8,%d2
	andi.w	#0xFFF,%d2
	move.w	%d2,4(%a0)
	clr.w	2(%a0)
	moveq	#0,%d1
	move.b	(%a2,%d3.w),%d1
	lsr.w	#4,%d1
	add.w	%d1,%d1
	move.w	(TILES,%d1.w),%d1
	add.w	TILE_BASE,%d1
	move.w	%d1,(%a0)
9:	rts
