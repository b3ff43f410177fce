| One step of the HUD colour cycle: the player's colour from the eight of
| the cycle, queued at the player's palette offset.
#include "ship.h"

#define CYCLE_COLOURS 0x026862
#define QUEUE_COLOURS 0x002C50

	jmp	cycle

	.section .far,"ax"
cycle:
	addi.w	#0xC40,%d0
	tst.w	PL_NUMBER(%a4)
	beq.s	1f
	addi.w	#0xC80 - 0xC40,%d0
1:	addq.b	#1,PL_HUD_COLOUR_COUNT(%a4)
	clr.w	%d2
	move.b	PL_HUD_COLOUR_COUNT(%a4),%d2
	lsr.w	#2,%d2
	andi.w	#7,%d2
	moveq	#0,%d1
	lea	CYCLE_COLOURS,%a0
	adda.w	%d2,%a0
	adda.w	%d2,%a0
	jmp	QUEUE_COLOURS
