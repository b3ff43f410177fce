| Zoomed depth step: the script's next frame through the zoomed depth
| emitter, full size while the depth is within the zoom word, smaller
| beyond it. After it, at its own address, the depth-list step, unzoomed.
#include "effects.inc"

	jmp	zoomed
	.org	DEPTH_LIST_STEP - ZOOMED_STEP
	jmp	listed			| the next routine is at 0x03B86C

	.section .far,"ax"
| d4 := 256 - zoom base / (depth + 256) over the remainder's word, when
| the quotient is 1..256; else 0 (a quotient past a word leaves the
| dividend, whose low word decides the same way).
zoomed:	SCRIPT_BYTE
	move.l	FX_ZOOM_BASE(%a4),%d4
	move.w	FX_DEPTH_WORD(%a4),%d0
	addi.w	#256,%d0
	divs.w	%d0,%d4
	move.w	%d4,%d0
	subq.w	#1,%d0
	cmpi.w	#256,%d0
	bcc.s	1f
	move.w	#256,%d0
	sub.w	%d4,%d0
	move.w	%d0,%d4
	bra.s	2f
1:	moveq	#0,%d4
2:	DEPTH_DRAW DEPTH_EMIT_ZOOMED

listed:	SCRIPT_BYTE
	DEPTH_DRAW DEPTH_EMIT
