| Composite object at the world position d0, d1, d2: the object in depth,
| two parts in front of it and two more in front of those.

#include "scene.inc"

	jmp	object

	.section .far,"ax"
object:	movem.l	%d0-%d2,-(%sp)
	move.w	#0x120,%d3
	moveq	#1,%d5
	lea	0xC6472,%a0
	REQUEST_3D DRAW_ZOOMED_FRAME, %d1, 1f
	move.w	%d2,%d1
1:	move.w	%d3,%d2
	subq.w	#1,%d2
	move.w	#0x120,%d3
	moveq	#3,%d5
	EMIT	EMIT_ZOOMED, 0xC647C
	moveq	#3,%d5
	EMIT	EMIT_ZOOMED, 0xC648E
	addq.w	#2,%d2
	PARITY_FRAME
	EMIT	EMIT_ZOOMED, 0xC64BC
	EMIT	EMIT_ZOOMED, 0xC64D0
	movem.l	(%sp)+,%d0-%d2
	rts
