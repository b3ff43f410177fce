| Letter task start on the second ranking half: its first cursor frame.

#include "ranking.inc"

	jmp	start

	.section .far,"ax"
start:	lea	0x0A4CE6,%a2
	lea	RANKING + 32,%a3
	lea	NAME_FIELD,%a0
	move.w	#0x2600,%d1
	ENTRY_FRAME
