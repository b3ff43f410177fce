| A depth effect's start with damped motion, its script and set chosen by
| the caller; after it the start every depth effect shares: the colour from
| the priority bits, then a first frame zoomed by the zoom word when it is
| not 0, else in the depth list.
#include "effects.inc"

	move.l	#DAMPED_MOTION,FX_MOTION(%a4)
	.org	DEPTH_START_COMMON - DEPTH_START_DAMPED
	jmp	common			| the next routine is at 0x03B7F8

	.section .far,"ax"
common:
	moveq	#0,%d0
	move.b	FX_PRIORITY(%a4),%d0
	andi.w	#0xC0,%d0
	ori.w	#0x0A,%d0
	move.w	%d0,OBJ_SPRITE_ATTR(%a4)
	move.w	FX_ZOOM(%a4),%d0
	beq.s	1f
	addi.w	#256,%d0
	ext.l	%d0
	asl.l	#8,%d0
	move.l	%d0,FX_ZOOM_BASE(%a4)
	move.l	#ZOOMED_STEP,OBJ_STATE(%a4)
	jmp	ZOOMED_STEP
1:	move.l	#DEPTH_LIST_STEP,OBJ_STATE(%a4)
	jmp	DEPTH_LIST_STEP
