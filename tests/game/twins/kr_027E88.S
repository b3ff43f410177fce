| An ordinary item, one frame (a4 the slot): it steers toward its target
| player, re-aimed every eighth frame while its timer runs, sinks onto the
| plane, spins, is drawn (in depth, or flat with its marker), leaves when
| off screen and bounces off the screen's edges.
#include "item_frames.inc"

#define BOUNCE_X 75
#define BOUNCE_Y 123
#define BOUNCE_HARD 89 /* the timer's value on the frame of the hard bounce */

| \v(a4) bounced when \s (d0, the place in pixels) lies beyond \edge on the
| side \v moves to: reversed and quartered on the hard bounce's frame,
| else damped by an eighth.
.macro	BOUNCE v, edge
	move.l	\v(%a4),%d1
	cmpi.l	#\edge,%d0
	ble.s	.Lnear\@
	tst.l	%d1
	bpl.s	.Lbounce\@
	bra.s	.Ldone\@
.Lnear\@:
	cmpi.l	#-\edge,%d0
	bge.s	.Ldone\@
	tst.l	%d1
	bpl.s	.Ldone\@
.Lbounce\@:
	cmpi.w	#BOUNCE_HARD,ITEM_TIMER(%a4)
	bne.s	.Ldamp\@
	neg.l	%d1
	asr.l	#2,%d1
	bra.s	.Lstore\@
.Ldamp\@:
	move.l	%d1,%d2
	asr.l	#3,%d2
	sub.l	%d2,%d1
.Lstore\@:
	move.l	%d1,\v(%a4)
.Ldone\@:
.endm

| \v(a4) += (\target(a4) - \v(a4)) >> 6.
.macro	STEER v, target
	move.l	\target(%a4),%d0
	sub.l	\v(%a4),%d0
	asr.l	#6,%d0
	add.l	%d0,\v(%a4)
.endm

	jmp	frame

	.section .far,"ax"
frame:	NO_TOUCH_ON_PLANE
	move.w	ITEM_TIMER(%a4),%d0
	move.w	%d0,-(%sp)		| the timer as the frame found it
	bmi.s	1f
	subq.w	#1,ITEM_TIMER(%a4)
	andi.w	#7,%d0
	cmpi.w	#1,%d0
	bne.s	1f
	jsr	TARGET_CHOICE
1:	STEER	ITEM_VX, ITEM_TARGET_VX
	STEER	ITEM_VY, ITEM_TARGET_VY
	ITEM_MOVE
	SPIN_STEP
	andi.l	#SPIN_WRAP,%d0
	move.l	%d0,ITEM_SPIN_ACC(%a4)
	ITEM_SPRITE ITEM_DEFINITION
	jsr	ITEM_GROUND_EMIT
	tst.l	ITEM_Z(%a4)
	beq	flat
	SINK	flat
	ITEM_SPRITE ITEM_DEFINITION
	moveq	#ITEM_COLOUR,%d3
	jsr	ITEM_DEPTH_EMIT
	bra	keep
flat:	ITEM_FLAT DRAW_ONE_FRAME
	tst.b	ITEM_MARKERS
	bpl	keep
	cmpi.l	#FLAT_LIST_C_END,FLAT_LIST_C
	bcc	gone
	jsr	MARKER
keep:	KEEP	gone
	tst.l	ITEM_Z(%a4)
	bne.s	2f
	tst.w	(%sp)
	bmi	done
2:	move.l	ITEM_X(%a4),%d0
	sub.l	CAMERA_X,%d0
	asr.l	#8,%d0
	BOUNCE	ITEM_VX, BOUNCE_X
	move.l	ITEM_Y(%a4),%d0
	asr.l	#8,%d0
	BOUNCE	ITEM_VY, BOUNCE_Y
done:	addq.l	#2,%sp
	rts
gone:	move.l	#ITEM_FREE,(%a4)
	addq.l	#2,%sp
	rts

	FLAT_REQUEST_ROUTINE
