| Full fade: the forced fade word at its top, then a wait of d1.w frames.

#include "fade.inc"

#define RESUME 0x0058D2

	jmp	fade
	.org	RESUME - 0x0058AE	| where the yield goes on
	addq.l	#2,%sp
	movem.l	(%sp)+,%d1/%d4-%d7
	rts

	.section .far,"ax"
fade:	movem.l	%d1/%d4-%d7,-(%sp)
	move.l	#0x80000000,%d7
	move.w	#0xFFFF,SCREEN_FADE
	st	SCREEN_FADE_FORCE
	move.w	%d1,-(%sp)
	pea	RESUME
	jmp	TASK_YIELD
