| The engine drawn from the second set of fields: its own animation
| counter, in depth at (x, +184, +188) and anchored to layer 2.
#include "hatch_carrier.inc"

	jmp	engine

	.section .far,"ax"
engine:
	addq.w	#1,HC_ENGINE2_COUNT(%a4)
	move.w	HC_ENGINE2_COUNT(%a4),%d0
	moveq	#0,%d5
	cmpi.w	#6,%d0
	blt.s	2f
	cmpi.w	#48,%d0
	blt.s	1f
	clr.w	HC_ENGINE2_COUNT(%a4)
	bra.s	2f
1:	ext.l	%d0
	divs.w	#6,%d0
	andi.w	#7,%d0
	move.l	%d0,%d5
2:	move.l	HC_POS_X(%a4),%d0
	clr.b	%d0
	move.l	HC_DELAY(%a4),%d1
	move.l	HC_ENGINE2_Z(%a4),%d2
	addi.l	#256,%d2
	move.l	#176,%d3
	lea	HC_ENGINE_SPRITES,%a0
	KEEP67	EMIT_DEPTH
	move.l	HC_POS_X(%a4),%d0
	clr.b	%d0
	move.l	HC_DELAY(%a4),%d1
	move.l	HC_ENGINE2_Z(%a4),%d2
	move.l	HC_ENGINE2_ATTR(%a4),%d3
	move.w	HC_ENGINE2_FRAME(%a4),%d5
	lea	HC_ENGINE_SPRITES,%a0
	KEEP67	EMIT_LAYER2_B
	rts
