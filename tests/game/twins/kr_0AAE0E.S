| Star field, first state: the phase cleared, the camera rounded and kept,
| the eight anchors placed around it, every sub-point unlit, the first
| colours queued.

#include "star_field.inc"

	jmp	first

	.section .far,"ax"
first:	clr.b	PHASE(%a4)
	jsr	STAR_ROUNDING
	move.w	ROUNDED(%a4),%d3
	move.w	ROUNDED + 4(%a4),%d4
	move.w	ROUNDED + 8(%a4),%d5
	move.w	%d3,ROUNDED + 2(%a4)
	move.w	%d4,ROUNDED + 6(%a4)
	move.w	%d5,ROUNDED + 10(%a4)
	lea	ANCHOR_OFFSETS,%a1
	lea	ANCHORS(%a4),%a0
	moveq	#ANCHOR_COUNT - 1,%d7
1:	move.w	(%a1)+,%d0
	add.w	%d3,%d0
	move.w	%d0,(%a0)+
	move.w	(%a1)+,%d0
	add.w	%d4,%d0
	move.w	%d0,(%a0)+
	move.w	(%a1)+,%d0
	add.w	%d5,%d0
	move.w	%d0,(%a0)+
	dbf	%d7,1b
	lea	LIT(%a4),%a0
	moveq	#ANCHOR_COUNT * SUB_POINTS / 4 - 1,%d7
2:	clr.l	(%a0)+
	dbf	%d7,2b
	COLOUR_STATE 0, 0x6604, STAR_STATE_2
