| Score pop-ups cleared: every slot free, and their six colours queued.
#include "popups.h"

	jmp	clear			| the pop-ups' colours follow at 0x02897C

	.section .far,"ax"
clear:
	movem.l	%d2/%a1,-(%sp)
	lea	POPUPS,%a1
	moveq	#POPUP_SLOTS-1,%d2
1:	move.w	#0xFFFF,POPUP_TIMER(%a1)
	lea	POPUP_BYTES(%a1),%a1
	dbra	%d2,1b
	move.w	#POPUP_PALETTE_OFFSET,%d0
	lea	POPUP_PALETTE,%a0
	moveq	#5,%d2
2:	moveq	#0,%d1
	jsr	0x002C50
	addq.l	#2,%a0
	addi.w	#POPUP_PALETTE_STEP,%d0
	dbra	%d2,2b
	movem.l	(%sp)+,%d2/%a1
	rts
