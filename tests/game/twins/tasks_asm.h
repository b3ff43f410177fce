| The code the twins of the scheduler routines share.

#include "tasks.h"

| One pass of the dispatcher from the slot at a6 on, interrupts masked: the
| first task not yet started is started, the first whose wait runs out is
| resumed; past the last slot the pass ends at the main loop. Either way
| interrupts are unmasked as the CPU is handed over.
.macro TASK_PASS
.Lslot\@:
	cmpa.l	#TASK_SLOTS_END,%a6
	bcc	.Lend\@
	move.w	(%a6),%d1
	bpl	.Lnext\@
	movea.l	TASK_SP(%a6),%sp
	addq.w	#1,%d1
	bne	.Lstart\@
	subq.w	#1,FRAME_WAIT(%sp)
	beq	.Lresume\@
.Lnext\@:
	lea	TASK_SLOT_SIZE(%a6),%a6
	bra	.Lslot\@
.Lend\@:
	movea.l	SCHEDULER_SP,%sp
	andi.w	#0xF0FF,%sr
	rts
.Lstart\@:
	clr.w	TASK_WORD8(%a6)
	move.w	#TASK_RUNNABLE,(%a6)
.Lresume\@:
	addq.l	#TASK_SP,%a6
	move.l	%a6,CURRENT_TASK
	movem.l	(%sp)+,%d0-%d7/%a0-%a6
	andi.w	#0xF0FF,%sr
	rts
.endm

| Kill, suspend and resume: \op on the status of every live slot whose type
| is the word argument, keeping d0 and a6 on the stack.
.macro TASK_SELECT op
	move.l	%d0,-(%sp)
	move.l	%a6,-(%sp)
	move.w	12(%sp),%d0
	lea	TASK_SLOTS,%a6
.Lslot\@:
	tst.w	(%a6)
	beq	.Lnext\@
	cmp.w	TASK_TYPE(%a6),%d0
	bne	.Lnext\@
	\op	(%a6)
.Lnext\@:
	lea	TASK_SLOT_SIZE(%a6),%a6
	cmpa.l	#TASK_SLOTS_END,%a6
	bcs	.Lslot\@
.endm

.macro TASK_SELECT_END
	movea.l	(%sp)+,%a6
	move.l	(%sp)+,%d0
.endm

| Kill and suspend: back to the caller while it still runs; a caller that
| stopped itself goes on into the yield for one pass, which saves it.
.macro TASK_SELECT_RETURN
	movea.l	CURRENT_TASK,%a6
	tst.w	TASK_STATUS - TASK_SP(%a6)
	bpl	.Lstopped\@
	TASK_SELECT_END
	rts
.Lstopped\@:
	TASK_SELECT_END
	move.w	#1,4(%sp)
	jmp	TASK_YIELD
.endm

| The creates, with a6 saved on the stack: the slot at a6 becomes a task
| of the type word and with the parameter long above the return address.
.macro TASK_CREATE
	move.w	%d0,-(%sp)
	move.l	%a0,-(%sp)
	move.w	14(%sp),%d0
	move.w	#TASK_CREATED,(%a6)
	lea	TASK_FRAME(%a6),%a0
	move.l	%a0,TASK_SP(%a6)
	move.w	%d0,TASK_TYPE(%a6)
	move.l	#TASK_GUARD_VALUE,TASK_GUARD(%a6)
	move.l	#GAME_GLOBALS,TASK_FRAME + FRAME_A5(%a6)
	add.w	%d0,%d0
	add.w	%d0,%d0
	lea	TASK_ENTRY_TABLE,%a0
	move.l	(%a0,%d0.w),TASK_FRAME + FRAME_PC(%a6)
	move.l	16(%sp),TASK_FRAME + FRAME_PC + 4(%a6)
	movea.l	(%sp)+,%a0
	move.w	(%sp)+,%d0
	movea.l	(%sp)+,%a6
	rts
.endm

| The task group: \routine for each of its types, in order.
.macro TASK_GROUP routine
	.irp	type, TASK_GROUP_TYPES
	move.w	#\type,-(%sp)
	jsr	\routine:l
	addq.l	#2,%sp
	.endr
	rts
.endm
