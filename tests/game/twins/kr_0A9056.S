| Split group: the body, the two halves drifting apart, and a front part
| that zooms in while the countdown in the locals at a2 runs down by 15 a
| frame, drawn plain once it has run out.

#include "scene.inc"

	jmp	group

	.section .far,"ax"
group:	SPLIT_BODY
	lea	0xC65B0,%a0
	SPLIT_HALVES
	moveq	#0,%d0
	lea	0xC65C8,%a0
	tst.w	ZOOM_COUNTDOWN(%a2)
	beq.s	1f
	move.b	ZOOM_COUNTDOWN + 1(%a2),%d4
	DEPTH_EMIT DRAW_AXIS_ZOOMED_DEFINITION, ZOOM_FROM_D4
	subi.w	#15,ZOOM_COUNTDOWN(%a2)
	rts
1:	jsr	EMIT_DEFINITION
	rts
