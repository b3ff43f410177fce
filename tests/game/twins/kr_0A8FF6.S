| Sprite group: six parts at x 0 in row y d1, the last two keys in front.

#include "scene.inc"

	jmp	group

	.section .far,"ax"
group:	moveq	#0,%d0
	move.w	#276,%d2
	move.w	#0x12A,%d3
	EMIT	EMIT_DEFINITION, 0xC6562
	EMIT	EMIT_DEFINITION, 0xC6580
	EMIT	EMIT_DEFINITION, 0xC65C2
	moveq	#0,%d5
	EMIT	EMIT_032542, 0xC6574
	moveq	#0,%d5
	EMIT	EMIT_032542, 0xC6586
	addq.w	#2,%d2
	EMIT	EMIT_DEFINITION, 0xC6568
	rts
