| Nine-step fade: the fade forced, and for levels 1 to 9, d0.w + 1 frames
| each, the base fade word raised by the level, waiting a frame each time.

#include "fade.inc"

#define RESUME 0x005888

	jmp	fade
	.org	RESUME - 0x005840	| where the yield goes on
	jmp	.Lwaited

	.section .far,"ax"
fade:	movem.l	%d1/%d4-%d7,-(%sp)
	moveq	#0,%d7
	st	SCREEN_FADE_FORCE
.Llevel:
	addq.w	#1,%d7
	move.w	%d0,%d6
.Lframe:
	move.w	FADE_BASE,%d4
	RAISE_FIELDS %d4, %d7, %d1, %d5
	move.w	%d4,SCREEN_FADE
	WAIT_FRAME RESUME
.Lwaited:
	addq.l	#2,%sp
	dbf	%d6,.Lframe
	cmpi.w	#9,%d7
	bcs.s	.Llevel
	movem.l	(%sp)+,%d1/%d4-%d7
	rts
