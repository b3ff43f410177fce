| The path flyer's animation step: a sprite 12 units behind its heading
| (rounded to sixteenths), the next frame of the animation record, laid out
| by the record's mode, drawn in depth through the record's draw routine.
#include "smoke.h"

| d6.w := 7 x d6.w, the upper word kept.
.macro	TIMES_SEVEN reg
	move.w	\reg,-(%sp)
	lsl.w	#3,\reg
	sub.w	(%sp)+,\reg
.endm

	jmp	step

	.section .far,"ax"
step:	move.w	#128,%d0
	moveq	#12,%d1
	lea	ANIM_RECORD(%a4),%a3
	move.b	OBJ_HEADING(%a4),%d5
	addq.b	#8,%d5
	andi.b	#0xF0,%d5
	move.b	%d5,%d0
	addi.b	#0x80,%d0
	jsr	0x04B65C
	add.l	OBJ_POS_X(%a4),%d0
	add.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	addi.l	#256,%d2
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	movea.l	ANIM_FRAMES(%a4),%a0
	addq.w	#1,(%a3)
	move.w	(%a3),%d6
	move.w	(%a0,%d6.w*2),%d6
	bpl.s	1f
	moveq	#0,%d6			| the end: the sequence starts again
	clr.w	(%a3)
1:	swap	%d3
	move.w	ANIM_MODE(%a4),%d3
	beq.s	directions_32
	cmpi.w	#2,%d3
	bcs.s	directions_16
	beq.s	sevens
	cmpi.w	#3,%d3
	beq.s	sevens_by_bank
	exg	%d5,%d6			| by frame: the frame value as the word
	add.w	%d6,%d6
	bra.s	laid_out
directions_32:
	andi.w	#0xFF,%d5
	addq.b	#4,%d5
	lsr.w	#3,%d5
	lsl.w	#5,%d6
	bra.s	laid_out
directions_16:
	andi.w	#0xFF,%d5
	addq.b	#8,%d5
	lsr.w	#4,%d5
	lsl.w	#4,%d6
	bra.s	laid_out
sevens:	TIMES_SEVEN %d6
	bra.s	laid_out
| Bits 12-15 of d5 pick a bank of 14: its index added to the sprite and
| kept in d5's upper word, the low nibble the frame word.
sevens_by_bank:
	TIMES_SEVEN %d6
	move.w	%d5,-(%sp)
	andi.w	#0xF000,%d5
	lsr.w	#8,%d5
	lsr.w	#3,%d5			| 2k
	TIMES_SEVEN %d5
	add.w	%d5,%d6
	swap	%d5
	move.w	(%sp)+,%d5
	andi.w	#15,%d5
laid_out:
	swap	%d3
	andi.w	#0xC0,%d3
	addi.w	#0x12,%d3
	swap	%d3
	move.w	%d6,%d3
	add.w	%d3,%d3
	swap	%d3
	add.w	%d6,%d6
	move.w	%d6,-(%sp)
	add.w	%d6,%d6
	add.w	(%sp)+,%d6
	movea.l	ANIM_SPRITES(%a4),%a0
	adda.w	%d6,%a0
	movea.l	ANIM_DRAW(%a4),%a3
	jmp	0x029BD8		| the only draw routine carried
