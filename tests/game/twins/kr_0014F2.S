| Yield: the running task saves its registers and stack pointer (its wait
| count above its return address) and the pass goes on from the next slot.
| A broken guard reloads the font and prints the message, then the pass
| goes on all the same.

#include "tasks.inc"

	jmp	yield			| the pass does not fit before the kill

	.section .far,"ax"
yield:
	ori.w	#0x0700,%sr
	movem.l	%d0-%d7/%a0-%a6,-(%sp)
	movea.l	CURRENT_TASK,%a6
	move.l	%sp,(%a6)
	move.w	TASK_GUARD - TASK_SP(%a6),%d0
	cmp.w	TASK_GUARD + 2 - TASK_SP(%a6),%d0
	beq	next
	| The game calls a message routine (return 0x001512) that calls the
	| font upload (return 0x001A10): both stay below the stack.
	move.l	#0x001512,-4(%sp)
	move.l	#0x001A10,-8(%sp)
	lea	FONT_RAM,%a1
	lea	FONT_ROM,%a2
	move.w	#FONT_LONGS - 1,%d0
1:	move.l	(%a2)+,(%a1)+
	dbra	%d0,1b
	lea	GUARD_MESSAGE,%a0
	lea	GUARD_MESSAGE_TEXT,%a1
	move.w	#TEXT_ATTR,%d0
2:	move.b	(%a0)+,%d0
	beq	next
	move.w	%d0,(%a1)
	lea	TEXT_ROW(%a1),%a1
	bra	2b
next:
	lea	TASK_SLOT_SIZE - TASK_SP(%a6),%a6
	TASK_PASS
