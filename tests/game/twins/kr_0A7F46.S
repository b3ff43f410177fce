| Composite object with its effect: as the plain one, its world position
| kept, then the seven-frame effect in front of it; the plain colours when
| the object or its first overlay is refused or the effect has run out.

#include "scene.inc"

	jmp	object

	.section .far,"ax"
object:	movem.l	%d0-%d5,-(%sp)
	OFFSET_POINT
	move.w	%d0,SCENE_POSITION
	move.w	%d1,SCENE_POSITION + 4
	move.w	%d2,SCENE_POSITION + 8
	move.w	#0x120,%d3
	moveq	#0,%d5
	lea	0xC6472,%a0
	REQUEST_3D DRAW_ZOOMED_FRAME, %d2, 7f
	OVERLAYS 8f, 8f
	EFFECT	EMIT_TABLE_ZOOMED
	bra.s	9f
7:	move.w	%d3,%d7
8:	jsr	0x0A9772
9:	movem.l	(%sp)+,%d0-%d5
	rts
