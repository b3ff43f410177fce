| Routines for the native-routine layer's tests, included at the end of the
| main program and placed at NT_BASE by main.ld (addresses in native_test.h).
| Nothing runs unless a test writes a request: then the main loop's call of
| nt_dispatch runs each requested routine, NT_REPEAT times, once per pass.

#include "native_test.h"

| Saves D1-D2, writes two longs to the buffer and two port bytes, restores
| D1-D2 and returns D0 + 1 (native_test.h).
.macro	STANDARD k
	.org	NT_ROUTINE(\k) - NT_BASE
	movem.l	%d1-%d2,-(%sp)
	move.l	%d0,%d1
	not.l	%d1
	move.l	%d0,(%a0)
	move.l	%d1,4(%a0)
	move.b	%d0,NT_LATCH_A
	move.b	%d1,NT_LATCH_B
	addq.l	#1,%d0
	movem.l	(%sp)+,%d1-%d2
	rts
.endm

	.section .tvn_native_test,"ax"
	.globl	nt_dispatch
nt_dispatch:
	move.w	NT_REQUEST,%d4
	beq	9f
	moveq	#0,%d5			| routine number k
1:	btst	%d5,%d4
	beq	4f
	move.w	NT_REPEAT,%d6
	bne	2f
	moveq	#1,%d6
2:	move.l	%d5,%d0			| a2 = routine k
	lsl.l	#6,%d0
	addi.l	#NT_ROUTINE(0),%d0
	movea.l	%d0,%a2
3:	lea	NT_SIDE_STACK,%a0	| the side task waits at its start
	move.l	#NT_SIDE_TASK,(%a0)
	move.l	%a0,NT_OTHER_SP
	lea	NT_BUF(0),%a0		| a0 = buffer k
	move.l	%d5,%d1
	lsl.l	#5,%d1
	adda.l	%d1,%a0
	move.l	NT_PASSES,%d0		| d0 = pass << 8 | k
	lsl.l	#8,%d0
	or.b	%d5,%d0
	jsr	(%a2)
	move.w	%sr,%d7			| before a flag changes
	move.l	%d0,12(%a0)
	move.w	%d7,16(%a0)
	subq.w	#1,%d6
	bne	3b
4:	addq.w	#1,%d5
	cmpi.w	#NT_ROUTINES,%d5
	bne	1b
	clr.w	NT_REQUEST
	addq.l	#1,NT_PASSES
9:	rts

	STANDARD 0
	STANDARD 1
	STANDARD 2
	STANDARD 3
	STANDARD 4
	STANDARD 5
	STANDARD 6
	STANDARD 7
	STANDARD 8
	STANDARD 9

	.org	NT_ROUTINE(NT_JUMP_OUT) - NT_BASE
	move.l	(%sp)+,%a1
	move.l	%d0,(%a0)
	jmp	NT_JUMP_CONT

	.org	NT_ROUTINE(NT_YIELD) - NT_BASE
	move.l	%sp,NT_SAVED_SP
	movea.l	NT_OTHER_SP,%sp
	rts

	.org	NT_ROUTINE(NT_MASK) - NT_BASE
	ori.w	#0x0700,%sr
	rts

	.org	NT_JUMP_CONT - NT_BASE
	move.l	%d0,4(%a0)
	jmp	(%a1)

	.org	NT_SIDE_TASK - NT_BASE
	addq.l	#1,NT_SIDE_COUNT
	movea.l	NT_SAVED_SP,%sp
	rts
