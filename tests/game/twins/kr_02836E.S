| An ejected item, one frame (a4 the slot): out of reach until its pickup
| delay runs out, drifting to a stop while its life lasts, then falling;
| spinning, drawn flat, gone off screen.
#include "item_frames.inc"

#define PICKUP_DELAY 32 /* word */
#define FALL_MOST (-512)

| \v(a4) -= \v(a4) >> 5; d0 := the new value.
.macro	DRAG v
	move.l	\v(%a4),%d0
	move.l	%d0,%d1
	asr.l	#5,%d1
	sub.l	%d1,%d0
	move.l	%d0,\v(%a4)
.endm

	jmp	frame

	.section .far,"ax"
frame:	tst.w	PICKUP_DELAY(%a4)
	bpl.s	1f
	NO_TOUCH
	bra.s	2f
1:	subq.w	#1,PICKUP_DELAY(%a4)
2:	subq.w	#1,ITEM_TIMER(%a4)
	bmi.s	3f
	DRAG	ITEM_VX
	add.l	%d0,ITEM_X(%a4)
	DRAG	ITEM_VY
	bra.s	4f
3:	move.l	ITEM_VY(%a4),%d0
	subq.l	#2,%d0
	cmpi.l	#FALL_MOST,%d0
	bge.s	5f
	move.l	#FALL_MOST,%d0
5:	move.l	%d0,ITEM_VY(%a4)
4:	move.l	ITEM_VY(%a4),%d0
	add.l	%d0,ITEM_Y(%a4)
	SPIN_STEP
	andi.l	#SPIN_WRAP,%d0
	move.l	%d0,ITEM_SPIN_ACC(%a4)
	ITEM_SPRITE ITEM_DEFINITION
	jsr	ITEM_GROUND_EMIT
	ITEM_FLAT DRAW_ONE_FRAME
	KEEP	gone
	rts
gone:	move.l	#ITEM_FREE,(%a4)
	rts

	FLAT_REQUEST_ROUTINE
