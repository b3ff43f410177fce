| Message 0xC0 OR t, then 0xFF.
#include "serial.inc"

	jmp	message			| the push does not fit before 0x0B540A

	.section .far,"ax"
message:
	link	%a6,#0
	QUEUE_HEADER 0xC0
	QUEUE	#0xFF
	unlk	%a6
	rts

	QUEUE_PUSH_ROUTINE
