| The core: its frame in depth above the plane or on the flat list on it,
| colour from the word +160; then anchored to layer 2 in the carrier's
| colour.
#include "hatch_carrier.inc"

	jmp	core

	.section .far,"ax"
core:
	move.w	HC_SCRATCH_X(%a4),%d3
	move.l	HC_POS_X(%a4),%d0
	move.l	HC_POS_Y(%a4),%d1
	move.w	HC_CORE_FRAME(%a4),%d5
	lea	HC_CORE_SPRITES,%a0
	move.l	HC_POS_Z(%a4),%d2
	beq.s	1f
	subi.l	#256,%d2
	jsr	EMIT_DEPTH_B
	bra.s	2f
1:	jsr	EMIT_FLAT_G_CORE
2:	move.l	HC_POS_X(%a4),%d0
	move.l	HC_POS_Y(%a4),%d1
	move.l	HC_POS_Z(%a4),%d2
	move.w	HC_ATTR(%a4),%d3
	lea	HC_CORE_SPRITES,%a0
	jsr	EMIT_LAYER2
	rts
