| Composite object, pre-projected at the scene's offsets: the object and
| its two overlays.

#include "scene.inc"

	jmp	object

	.section .far,"ax"
object:	movem.l	%d0-%d5,-(%sp)
	PROJECTED_OBJECT
	tst.w	%d2
	beq.s	9f
	PROJECTED_OVERLAY
	tst.w	%d2
	bmi.s	9f
	EMIT	EMIT_FRAME, 0xC64C6
9:	movem.l	(%sp)+,%d0-%d5
	rts
