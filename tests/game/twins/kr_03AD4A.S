| Explosion frame: the sound, drawn flat, a volley of debris when the
| shared timer runs out, the script and a sprite set by the direction of
| the motion; then on as a flat effect.
#include "effects.inc"
#include "sound.inc"

	jmp	explode			| the next routine is at 0x03AE34

	.section .far,"ax"
explode:
	FLAT_EXPLOSION
	subq.w	#1,DEBRIS_TIMER
	bpl.s	1f
	bsr	volley
1:	move.l	#0x3BA8B,FX_SCRIPT(%a4)
	move.l	OBJ_VEL_X(%a4),%d0
	asr.l	#5,%d0
	move.l	OBJ_VEL_Y(%a4),%d1
	asr.l	#5,%d1
	moveq	#0,%d2
	moveq	#0,%d3
	jsr	DIRECTION_WORDS
	cmpi.w	#16,%d1
	bls.s	2f
	addq.b	#8,%d0
	andi.w	#0xFF,%d0
	lsr.w	#2,%d0
	andi.w	#0x3C,%d0
	bra.s	3f
2:	moveq	#16,%d0			| too slow for a direction
3:	move.l	(EXPLOSION_SETS,%d0.w),FX_SET(%a4)
	move.l	#FLAT_STEP,OBJ_STATE(%a4)
	jmp	FLAT_STEP

| A type-12 piece when d7's bit 5 is set, whose failure ends the volley,
| then a type-10 piece.
volley:
	DEBRIS_ROLL
	DEBRIS_PARAMETER
	btst	#5,%d7
	beq.s	9f
	move.l	%d4,-(%sp)
	move.l	%d7,%d3
	lsr.l	#8,%d3
	andi.w	#63,%d3
	move.l	%d7,%d0
	lsr.l	#8,%d0
	lsr.l	#1,%d0
	andi.w	#31,%d0
	move.b	%d0,%d5
	add.w	%d0,%d3
	subi.w	#47,%d3
	tst.b	%d7
	bpl.s	1f
	addi.w	#128,%d3
1:	moveq	#0,%d4
	move.b	%d3,%d4
	lsl.w	#8,%d4
	move.l	%d7,%d0
	swap	%d0
	andi.w	#31,%d0
	subi.w	#16,%d0
	move.b	%d0,%d4
	swap	%d7
	movem.l	OBJ_POS_X(%a4),%d0-%d2
	moveq	#12,%d3
	jsr	ALLOC_ENEMY_TAIL
	move.l	(%sp)+,%d4
	tst.l	%a1
	beq.s	8f
	movem.l	OBJ_VEL_X(%a4),%d0-%d2
	movem.l	%d0-%d2,OBJ_VEL_X(%a1)
9:	jsr	DEBRIS_10
8:	rts

	GATE_ROUTINE
