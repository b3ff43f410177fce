| Ring of markers: one marker around the parent for each entry of the
| table at a0, its offset turned by the angle in d0's low byte; a full
| effect pool ends the ring with a1 = 0 and a0 at the entry.
#include "effects.inc"

	jmp	ring			| the next routine is at 0x03D370

	.section .far,"ax"
ring:	lea	SINE_256,%a2
	move.l	%a4,%d6
	addq.l	#OBJ_POS_X,%d6
	move.w	(%a0)+,%d7
	andi.w	#0xFF,%d0
1:	moveq	#48,%d3
	jsr	ALLOC_EFFECT
	tst.l	%a1
	beq.s	9f
	move.l	%d6,OBJ_ANCHOR(%a1)
	move.b	(%a0),OBJ_SPAWN_PARAM(%a1)
	move.b	OBJ_ATTR_LOW(%a4),OBJ_SPAWN_PARAM + 1(%a1)
	move.b	%d1,OBJ_SPAWN_PARAM + 2(%a1)
	move.b	1(%a0),%d4
	add.b	%d0,%d4
	move.b	%d4,OBJ_SPAWN_PARAM + 3(%a1)
	move.w	%d0,%d4
	add.w	%d4,%d4
	move.w	COSINE_256 - SINE_256(%a2,%d4.w),%d5
	muls.w	2(%a0),%d5		| c x
	move.w	(%a2,%d4.w),%d4
	muls.w	4(%a0),%d4		| s y
	sub.l	%d4,%d5
	asr.l	#6,%d5
	move.l	%d5,OBJ_POS_X(%a1)
	move.w	%d0,%d4
	add.w	%d4,%d4
	move.w	(%a2,%d4.w),%d5
	muls.w	2(%a0),%d5		| s x
	move.w	COSINE_256 - SINE_256(%a2,%d4.w),%d4
	muls.w	4(%a0),%d4		| c y
	add.l	%d4,%d5
	asr.l	#6,%d5
	move.l	%d5,OBJ_POS_Y(%a1)
	addq.l	#6,%a0
	dbf	%d7,1b
9:	rts
