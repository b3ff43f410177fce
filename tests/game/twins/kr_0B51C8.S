| Message 0xA8 OR t: the number as two packed BCD bytes, then 0xFF.
#include "serial.inc"

	jmp	message			| the next routine is at 0x0B5230

	.section .far,"ax"
message:
	link	%a6,#0
	QUEUE_HEADER 0xA8
	QUEUE_NUMBER 10,2
	QUEUE	#0xFF
	unlk	%a6
	rts

	QUEUE_PUSH_ROUTINE
	NUMBER_ROUTINES
