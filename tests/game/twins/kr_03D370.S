| One marker: d1.w screen units from the parent, half a turn from the
| angle in d0's low byte; its spawn bytes from d2's bits 16-23, the
| parent's attribute byte, d2's low byte and the angle. a1 := it or 0.
#include "effects.inc"

	jmp	marker			| the next routine is at 0x03D3C4

	.section .far,"ax"
marker:	moveq	#48,%d3
	jsr	ALLOC_EFFECT
	tst.l	%a1
	beq.s	9f
	move.l	%a4,OBJ_ANCHOR(%a1)
	addq.l	#OBJ_POS_X,OBJ_ANCHOR(%a1)
	swap	%d2
	move.b	%d2,OBJ_SPAWN_PARAM(%a1)
	swap	%d2
	move.b	OBJ_ATTR_LOW(%a4),OBJ_SPAWN_PARAM + 1(%a1)
	move.b	%d2,OBJ_SPAWN_PARAM + 2(%a1)
	move.b	%d0,OBJ_SPAWN_PARAM + 3(%a1)
	andi.w	#0xFF,%d0
	eori.b	#0x80,%d0
	move.w	%d0,%d4
	add.w	%d4,%d4
	move.w	(COSINE_256,%d4.w),%d5
	muls.w	%d1,%d5
	asr.l	#6,%d5
	move.l	%d5,OBJ_POS_X(%a1)
	move.w	(SINE_256,%d4.w),%d5
	muls.w	%d1,%d5
	asr.l	#6,%d5
	move.l	%d5,OBJ_POS_Y(%a1)
9:	rts
