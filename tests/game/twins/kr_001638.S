| Create: the lowest free slot becomes a task of the type word.

#include "tasks.inc"

	move.l	%a6,-(%sp)
	lea	TASK_SLOTS,%a6
1:	tst.w	(%a6)
	beq	2f
	lea	TASK_SLOT_SIZE(%a6),%a6
	cmpa.l	#TASK_SLOTS_END,%a6
	bcs	1b
	illegal				| a full table: the game goes on elsewhere
2:	TASK_CREATE
