| Credit screen for d0.w frames: each frame the flash step, the credit text
| and count, and a frame's wait.

#include "tasks.h"
#include "text.inc"

#define CREDITS_LOW 0x00402265
#define FLASH_STEP 0x005950

	jmp	screen

	.section .far,"ax"
screen:
	movem.l	%d0/%d7,-(%sp)
	jsr	FLASH_STEP
	moveq	#1,%d0
	bsr	credit_display
	movem.l	(%sp)+,%d0/%d7
	subq.w	#1,%d0
	bne.s	screen
	rts

| The credit text and the credits as two small digits; d0.w counts down
| and, while it is not negative, a frame's wait. What follows the wait in
| the game is not carried: no case resumes a task there.
credit_display:
	movem.l	%d0-%d1/%a0-%a1,-(%sp)
	move.w	#0x4400,%d1
	SMALL_TEXT 0x0055B0, 0x0061C602
	lea	0x0061C680,%a0
	move.w	#0x4600,%d1
	move.w	%d2,-(%sp)
	moveq	#0,%d2
	move.b	CREDITS_LOW,%d2
	lsr.b	#4,%d2
	move.b	(DIGIT_TILES,%za0,%d2.w),%d1
	move.w	%d1,(%a0)
	lea	TEXT_ROW(%a0),%a0
	moveq	#0x0F,%d2
	and.b	CREDITS_LOW,%d2
	move.b	(DIGIT_TILES,%za0,%d2.w),%d1
	move.w	%d1,(%a0)
	move.w	(%sp)+,%d2
	movem.l	(%sp)+,%d0-%d1/%a0-%a1
	subq.w	#1,%d0
	bmi.s	1f
	move.w	#1,-(%sp)
	pea	.Lwaited
	jmp	TASK_YIELD
.Lwaited:
	addq.l	#2,%sp
1:	rts
