| The engine: its animation (a frame every 6 counts over 48), drawn in depth
| at (x, +160, +164) and anchored to layer 2, lock-on when it may be locked,
| and its glow on every other frame while the carrier is near enough.
#include "hatch_carrier.inc"

	jmp	engine

	.section .far,"ax"
engine:
	tst.b	HC_GATED(%a4)
	beq.s	1f
	cmpi.w	#24,HC_ENGINE_GATE(%a4)
	blt	.Lend
1:	addq.b	#1,HC_GLOW_COUNT(%a4)
	moveq	#0,%d5
	addq.w	#1,HC_ENGINE_COUNT(%a4)
	move.w	HC_ENGINE_COUNT(%a4),%d0
	cmpi.w	#48,%d0
	blt.s	2f
	clr.w	HC_ENGINE_COUNT(%a4)
	moveq	#0,%d5
	bra.s	3f
2:	cmpi.w	#6,%d0
	blt.s	3f
	ext.l	%d0
	divs.w	#6,%d0
	andi.w	#7,%d0
	move.l	%d0,%d5
3:	andi.w	#7,%d5
	move.w	%d5,HC_SCRATCH_FRAME(%a4)
	move.l	HC_SCRATCH_ATTR(%a4),%d3
	move.l	HC_POS_X(%a4),%d0
	move.l	HC_SCRATCH_X(%a4),%d1
	move.l	HC_SCRATCH_Y(%a4),%d2
	addi.l	#256,%d2
	cmpi.l	#0x7F00,HC_SCRATCH_Y(%a4)
	blt.s	4f
	move.w	#112,%d3
4:	lea	HC_ENGINE_SPRITES,%a0
	KEEP67	EMIT_DEPTH
	move.w	%d4,HC_SCRATCH_ZOOM(%a4)
	tst.b	HC_LOCKABLE(%a4)
	beq.s	6f
	movem.l	%d6-%d7,-(%sp)
	move.l	HC_SCRATCH_Y(%a4),%d3
	lsr.l	#8,%d3
	addi.w	#256,%d3
	andi.l	#0xFFFF,%d3
	move.l	HC_SCRATCH_X(%a4),%d2
	subi.l	#4096,%d2
	tst.w	%d3
	beq.s	5f
	divs.w	%d3,%d2
5:	move.w	%d2,%d1
	move.w	HC_HIT_POINTS(%a4),%d2
	swap	%d2
	move.w	#4,%d2
	moveq	#4,%d3
	move.l	HC_POS_X(%a4),%d5
	move.l	HC_SCRATCH_X(%a4),%d6
	subi.l	#4096,%d6
	move.l	HC_SCRATCH_Y(%a4),%d7
	lea	HC_LOCKS(%a4),%a0
	jsr	HC_LOCK_TEST
	movem.l	(%sp)+,%d6-%d7
6:	move.l	HC_POS_X(%a4),%d0
	move.l	HC_SCRATCH_X(%a4),%d1
	move.l	HC_SCRATCH_Y(%a4),%d2
	move.l	HC_SCRATCH_ATTR(%a4),%d3
	move.w	HC_SCRATCH_FRAME(%a4),%d5
	move.w	HC_SCRATCH_ZOOM(%a4),%d4
	lea	HC_ENGINE_SPRITES,%a0
	KEEP67	EMIT_LAYER2_B
	btst	#0,HC_GLOW_COUNT(%a4)
	bne.s	.Lend
	move.l	HC_SCRATCH_ATTR(%a4),%d3
	move.l	HC_POS_X(%a4),%d0
	move.l	HC_SCRATCH_X(%a4),%d1
	subi.l	#4096,%d1
	move.l	HC_SCRATCH_Y(%a4),%d2
	lea	HC_GLOW_SPRITES,%a0
	moveq	#9,%d5
	move.w	#46,%d3
	cmpi.l	#0x6000,HC_POS_Z(%a4)
	bge.s	.Lend
	KEEP67	EMIT_DEPTH
.Lend:	rts
