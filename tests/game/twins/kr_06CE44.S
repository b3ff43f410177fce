| Two colour ranges rotate: six sets every second frame, four sets every
| fourth.
#include "launcher.h"

	jmp	body
	.section .far,"ax"
body:
	btst	#0,PC_COUNT + 1(%a4)
	bne.s	2f
	move.w	PC_SIX(%a4),%d0
	addq.w	#1,%d0
	cmpi.w	#5,%d0
	ble.s	1f
	moveq	#0,%d0
1:	move.w	%d0,PC_SIX(%a4)
	movea.l	(PC_SIX_SETS,%d0.w*4),%a0
	move.w	#0x4684,%d0
	move.w	#5,%d1
	jsr	0x002C50
2:	move.w	PC_COUNT(%a4),%d0
	andi.w	#3,%d0
	bne.s	3f
	move.w	PC_FOUR(%a4),%d0
	addq.w	#1,%d0
	andi.w	#3,%d0
	move.w	%d0,PC_FOUR(%a4)
	movea.l	(PC_FOUR_SETS,%d0.w*4),%a0
	move.w	#0x469C,%d0
	move.w	#3,%d1
	jsr	0x002C50
3:	addq.w	#1,PC_COUNT(%a4)
	rts
