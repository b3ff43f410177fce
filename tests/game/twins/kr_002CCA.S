| Queues a move of palette byte offset d0.w on by step d2.w toward the c + 1
| colour words at a0 (d1.w = c), converted, when it fits.

#include "palette.inc"

	jmp	queue

	.section .far,"ax"
queue:	PRODUCER_BEGIN
	cmpi.l	#QUEUE_LAST_COLOURS,%d7
	bhi.s	9f
	ENTRY_HEADER QUEUE_TOWARD
	COLOUR_MASKS
1:	CONVERT_COLOUR
	dbf	%d7,1b
	move.l	%a1,PALETTE_QUEUE_PTR
9:	PRODUCER_END
