| Letter step: a cursor frame of its own while fewer than eight letters are
| in, else the closing display's cursor frame.

#include "ranking.inc"

	jmp	step

	.section .far,"ax"
step:	cmpi.b	#8,3(%a2)
	bcs.s	1f
	lea	0x0A4CF6,%a2
	andi.w	#0x00FF,%d1
	ori.w	#0x2400,%d1
	moveq	#2,%d3
	jmp	CURSOR_FRAME
1:	move.w	#0x2200,%d1
	ENTRY_FRAME
