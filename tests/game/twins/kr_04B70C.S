| Turn the 8-bit angle d0.b toward the target d2.b by the signed step d1.b:
| with the target less than half a turn ahead a positive step goes forward
| and lands on it, a negative one goes back; with the target behind a step
| of 1..128 goes back and lands, any other goes forward (the long way round,
| never landing). d1.b := the step's size, d3.b := the gap the way it went.
	move.b	%d2,%d3
	sub.b	%d0,%d3
	bmi.s	behind
	tst.b	%d1
	bpl.s	ahead
back_by_size:
	neg.b	%d1
	move.b	%d0,%d3			| the gap going back
	sub.b	%d2,%d3
	cmp.b	%d3,%d1
	bcc.s	land
	sub.b	%d1,%d0
	rts
behind:	neg.b	%d1
	bmi.s	back_by_size		| 1..128 went negative
forward:
	add.b	%d1,%d0
	rts
ahead:	cmp.b	%d3,%d1
	bcs.s	forward
land:	move.b	%d2,%d0
	rts

| The script reader (no entry of its own; the moving states call it): the
| entry words from script_pointer, jumps followed. A hold returns with
| script_pointer kept; an end frees the object, releasing its locks, and
| returns from the state routine that called; any other word is a command
| for the decoder.
#include "script.h"

	.org	SCRIPT_READER - 0x04B70C
	movea.l	SCRIPT_POINTER(%a4),%a0
1:	move.w	(%a0)+,%d0
	move.w	%d0,SCRIPT_OP(%a4)
	subq.w	#ENTRY_HOLD,%d0
	beq.s	3f
	subq.w	#ENTRY_END - ENTRY_HOLD,%d0
	beq.s	2f
	subq.w	#ENTRY_JUMP - ENTRY_END,%d0
	beq.s	4f
	jmp	SCRIPT_DECODER
4:	movea.l	(%a0),%a0
	bra.s	1b
2:	lea	OBJ_LOCKS(%a4),%a0
	jsr	0x030884
	clr.w	OBJ_TYPE(%a4)
	addq.l	#4,%sp
3:	rts
