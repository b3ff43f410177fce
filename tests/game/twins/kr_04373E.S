| Boss: the heavy-shot charge set-up: the shoulders' heavy-shot routines,
| the charge time 32 - difficulty in the timer and both flash records,
| then the charge's first frame.
#include "boss_sweep.inc"

	jmp	setup

	.section .far,"ax"
setup:	SHOULDER_SETTERS BS_SH_L_HEAVY, BS_SH_R_HEAVY
	moveq	#32,%d0
	sub.w	BS_DIFFICULTY,%d0
	move.w	%d0,BS_TIMER(%a4)
	lea	BS_FLASH_LEFT(%a4),%a3
	bsr.s	reset
	lea	BS_FLASH_RIGHT(%a4),%a3
	bsr.s	reset
	jmp	BS_CHARGE

| A flash record: flag 0, countdown the charge time's low byte, frame 0.
reset:	clr.b	(%a3)
	move.b	%d0,1(%a3)
	clr.w	2(%a3)
	rts
