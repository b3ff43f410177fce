| Message 0xA0 OR t: the number as two packed BCD bytes, then 0xFF.
#include "serial.inc"

	jmp	message			| the next routine is at 0x0B51C8

	.section .far,"ax"
message:
	NUMBER_MESSAGE 0xA0
