| Queues a copy of the c + 1 colour words at a0 (d1.w = c), each converted
| and darkened by d2.b in every component, to palette byte offset d0.w,
| when it fits.

#include "palette.inc"

	jmp	queue

	.section .far,"ax"
queue:	PRODUCER_BEGIN
	cmpi.l	#QUEUE_LAST_COLOURS,%d7
	bhi.s	9f
	moveq	#0,%d7
	move.b	%d2,%d7
	move.l	%d7,-(%sp)		| blue
	lsl.l	#8,%d7
	move.l	%d7,-(%sp)		| green
	lsl.l	#8,%d7
	move.l	%d7,-(%sp)		| red
	ENTRY_HEADER QUEUE_COPY
	COLOUR_MASKS
1:	CONVERT_DARKENED
	dbf	%d7,1b
	lea	12(%sp),%sp
	move.l	%a1,PALETTE_QUEUE_PTR
9:	PRODUCER_END
