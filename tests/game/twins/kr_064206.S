| The eight closed hatch covers, last first: each drawn in depth and
| anchored to layer 2, its position kept in +184 / +188 between the two.
#include "hatch_carrier.inc"

	jmp	covers

	.section .far,"ax"
covers:
	moveq	#7,%d7
1:	move.w	(HC_COVER_DX,%d7.w*2),%d0
	ext.l	%d0
	asl.l	#8,%d0
	add.l	HC_POS_X(%a4),%d0
	move.w	(HC_COVER_DY,%d7.w*2),%d1
	ext.l	%d1
	asl.l	#8,%d1
	add.l	HC_POS_Y(%a4),%d1
	move.l	HC_POS_Z(%a4),%d2
	addi.l	#256,%d2
	move.w	#176,%d3
	move.l	%d0,HC_DELAY(%a4)
	move.l	%d1,HC_DELAY + 4(%a4)
	lea	HC_HATCH_SPRITES,%a0
	moveq	#0,%d5
	jsr	EMIT_DEPTH_B
	move.l	HC_DELAY(%a4),%d0
	move.l	HC_DELAY + 4(%a4),%d1
	move.l	HC_POS_Z(%a4),%d2
	addi.l	#256,%d2
	moveq	#0,%d5
	lea	HC_HATCH_SPRITES,%a0
	move.w	#176,%d3
	jsr	EMIT_LAYER2
	dbra	%d7,1b
	rts
