| Composite object at the camera plus the scene's offsets: the object in
| depth and its two overlays in front of it.

#include "scene.inc"

	jmp	object

	.section .far,"ax"
object:	movem.l	%d0-%d5,-(%sp)
	OFFSET_POINT
	move.w	#0x120,%d3
	moveq	#0,%d5
	lea	0xC6472,%a0
	REQUEST_3D DRAW_ZOOMED_FRAME, %d2, 1f
1:	OVERLAYS 9f, 9f
9:	movem.l	(%sp)+,%d0-%d5
	rts
