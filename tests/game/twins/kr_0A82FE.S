| Composite object with its effect, pre-projected: the object and its two
| overlays, then the seven-frame effect in front of them; the plain colours
| when the object or its first overlay is refused or the effect has run
| out.

#include "scene.inc"

	jmp	object

	.section .far,"ax"
object:	movem.l	%d0-%d5,-(%sp)
	PROJECTED_OBJECT
	tst.w	%d2
	bmi.s	8f
	PROJECTED_OVERLAY
	tst.w	%d2
	bmi.s	8f
	EMIT	EMIT_FRAME, 0xC64C6
	tst.w	%d2
	bmi.s	8f
	EFFECT	EMIT_032542
	bra.s	9f
8:	jsr	0x0A9772
9:	movem.l	(%sp)+,%d0-%d5
	rts
