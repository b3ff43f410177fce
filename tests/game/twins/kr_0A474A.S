| Letter task start on the first ranking half: its first cursor frame.

#include "ranking.inc"

	jmp	start

	.section .far,"ax"
start:	lea	0x0A4CDA,%a2
	lea	RANKING,%a3
	lea	NAME_FIELD,%a0
	move.w	#0x2600,%d1
	ENTRY_FRAME
