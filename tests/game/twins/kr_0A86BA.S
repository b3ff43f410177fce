| Sprite row: fourteen sprites zoomed in x and y, 16 units apart from the
| x in d0 on.

#include "scene.inc"

	jmp	row

	.section .far,"ax"
row:	moveq	#13,%d6
1:	movem.l	%d0-%d7,-(%sp)
	jsr	EMIT_AXIS_ZOOMED
	movem.l	(%sp)+,%d0-%d7
	addi.w	#16,%d0
	dbf	%d6,1b
	rts
