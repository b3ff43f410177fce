| Star field composer, called from the depth list with a4 = the record and
| a0 = the sprite write pointer: every sub-point of every anchor that is lit,
| or whose turn it is this frame, is transformed in a depth window; one on
| screen is drawn as a sprite at the point (once far enough away) and three
| shape sprites around it, and stays lit; one off screen goes out.

#include "star_field.h"

#define X_REACH 112			/* half the screen, either way */
#define Y_REACH 160
#define SHAPE_DIVISORS 896

| The shape sprite at the offsets at (a1)+ from the stored point, drawn
| while its divisor is at most SHAPE_DIVISORS.
.macro	SHAPE_SPRITE
	move.w	POINT(%a4),%d0
	add.w	(%a1)+,%d0
	move.w	POINT + 2(%a4),%d1
	add.w	(%a1)+,%d1
	move.w	POINT + 4(%a4),%d2
	add.w	(%a1)+,%d2
	jsr	POINT_TRANSFORM
	cmpi.w	#SHAPE_DIVISORS,%d3
	bhi.s	.Lskip\@
	jsr	STAR_SPRITE
.Lskip\@:
.endm

| The point's world word \k (0, 2, 4): anchor a3 plus sub-point offset a1,
| stored, in \reg.
.macro	POINT_WORD k, reg
	move.w	\k(%a3),\reg
	add.w	\k(%a1),\reg
	move.w	\reg,POINT + \k(%a4)
.endm

	jmp	composer

	.section .far,"ax"
composer:
	move.l	%a6,-(%sp)
	clr.b	COUNTER(%a4)
	lea	DEPTH_ZOOM_TABLE,%a2
	lea	ANCHORS(%a4),%a3
	lea	LIT(%a4),%a6
.Lanchor:
	lea	SUB_POINT_OFFSETS,%a1
.Lsub:	addq.b	#1,COUNTER(%a4)
	tst.b	(%a6)+
	bne.s	.Lconsidered
	move.b	COUNTER(%a4),%d3
	andi.b	#7,%d3
	cmp.b	PHASE(%a4),%d3
	bne	.Lnext
.Lconsidered:
	POINT_WORD 0, %d0
	POINT_WORD 2, %d1
	POINT_WORD 4, %d2
	jsr	POINT_TRANSFORM_WINDOWED
	cmpi.w	#1023,%d3
	bhi	.Lout
	moveq	#0,%d4
	move.b	(%a2,%d3.w),%d4
	neg.w	%d4
	addi.w	#255,%d4
	lsr.w	#1,%d4			| K, the margin
	move.w	%d4,%d5
	addi.w	#X_REACH,%d5
	move.w	%d0,%d1
	add.w	%d5,%d1
	add.w	%d5,%d5
	cmp.w	%d5,%d1
	bhi	.Lout
	move.w	%d2,%d1
	add.w	%d4,%d1
	addi.w	#Y_REACH,%d1
	move.w	%d5,%d4
	addi.w	#2 * (Y_REACH - X_REACH),%d4
	cmp.w	%d4,%d1
	bhi	.Lout
	cmpi.w	#256,%d3
	bcs.s	1f
	jsr	STAR_SPRITE
1:	moveq	#15,%d0
	and.b	COUNTER(%a4),%d0
	move.l	%a1,-(%sp)
	movea.l	(SHAPES,%d0.w*4),%a1
	SHAPE_SPRITE
	SHAPE_SPRITE
	SHAPE_SPRITE
	movea.l	(%sp)+,%a1
	move.b	#1,-1(%a6)
	bra.s	.Lnext
.Lout:	clr.b	-1(%a6)
.Lnext:	addq.l	#6,%a1
	cmpa.l	#SUB_POINT_OFFSETS + 6 * SUB_POINTS,%a1
	bne	.Lsub
	addq.l	#6,%a3
	tst.b	COUNTER(%a4)		| 256 sub-points: the counter is round
	bne	.Lanchor
	movea.l	(%sp)+,%a6
	rts
