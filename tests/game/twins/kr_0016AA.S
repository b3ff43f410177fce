| Create from the top: the highest free slot becomes a task of the type word.

#include "tasks.inc"

	jmp	create			| the create does not fit before the kill-others

	.section .far,"ax"
create:
	move.l	%a6,-(%sp)
	lea	TASK_SLOTS_END - TASK_SLOT_SIZE,%a6
1:	tst.w	(%a6)
	beq	2f
	lea	-TASK_SLOT_SIZE(%a6),%a6
	cmpa.l	#TASK_SLOTS,%a6
	bcc	1b
	illegal				| a full table: the game goes on elsewhere
2:	TASK_CREATE
