| Message 0xB8 OR t: 0x00, four bytes as they stand, the number as two
| packed BCD bytes, then 0xFF.
#include "serial.inc"

	jmp	message			| the next routine is at 0x0B5296

	.section .far,"ax"
message:
	link	%a6,#0
	QUEUE_HEADER 0xB8
	QUEUE	#0
	QUEUE	10(%a6)
	QUEUE	11(%a6)
	QUEUE	12(%a6)
	QUEUE	13(%a6)
	QUEUE_NUMBER 14,2
	QUEUE	#0xFF
	unlk	%a6
	rts

	QUEUE_PUSH_ROUTINE
	NUMBER_ROUTINES
