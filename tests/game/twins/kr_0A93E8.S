| Two-frame pair: the first part at the frame of the first word at a3 while
| that is not negative, the second at the frame of the second word always.

#include "scene.inc"

	jmp	pair

	.section .far,"ax"
pair:	moveq	#0,%d0
	move.w	#271,%d2
	move.w	#0x128,%d3
	move.w	(%a3),%d5
	bmi.s	1f
	EMIT	EMIT_FRAME, 0xC653E
1:	move.w	2(%a3),%d5
	EMIT	EMIT_FRAME, 0xC6548
	rts
