| One smoke particle: its script's next step when the duration runs out,
| both levels stepped and kept in 0..160, the speed easing toward 511 and
| carrying it along the first axis, the drift toward the ground scroll
| along the second; freed past its bounds, drawn zoomed by its first
| level in flat list G.
#include "turret.h"

	jmp	smoke

	.section .far,"ax"
smoke:	tst.w	PT_DURATION(%a3)
	bmi.s	.Lstep
	subq.w	#1,PT_DURATION(%a3)
	bpl.s	.Lstep
	movea.l	PT_SCRIPT(%a3),%a0
	move.w	(%a0),PT_DURATION(%a3)
	move.w	2(%a0),PT_STEP_A(%a3)
	addq.l	#4,%a0
	move.l	%a0,PT_SCRIPT(%a3)
.Lstep:	move.b	PT_STEP_A(%a3),%d0
	ext.w	%d0
	move.b	PT_LEVEL_A(%a3),%d1
	andi.w	#0xFF,%d1
	add.w	%d0,%d1
	bpl.s	1f
	clr.w	%d1
1:	cmpi.w	#PT_LEVEL_MOST,%d1
	ble.s	2f
	move.w	#PT_LEVEL_MOST,%d1
2:	move.b	%d1,PT_LEVEL_A(%a3)
	move.b	PT_STEP_B(%a3),%d1
	ext.w	%d1
	moveq	#0,%d2
	move.b	PT_LEVEL_B(%a3),%d2
	add.w	%d2,%d1
	bpl.s	3f
	moveq	#0,%d1
	bra.s	4f
3:	cmpi.w	#PT_LEVEL_MOST,%d1
	ble.s	4f
	move.w	#PT_LEVEL_MOST,%d1
4:	move.b	%d1,PT_LEVEL_B(%a3)
	move.l	#511,%d0
	sub.l	PT_SPEED(%a3),%d0
	asr.l	#5,%d0
	add.l	%d0,PT_SPEED(%a3)
	move.l	PT_SPEED(%a3),%d0
	bmi.s	5f
	add.l	%d0,PT_POS_A(%a3)
5:	cmpi.l	#SMOKE_END_A,PT_POS_A(%a3)
	bge.s	.Lfree
	move.l	TU_GROUND_SCROLL_DY,%d0
	sub.l	PT_DRIFT(%a3),%d0
	asr.l	#5,%d0
	add.l	%d0,PT_DRIFT(%a3)
	move.l	PT_DRIFT(%a3),%d0
	bpl.s	6f
	add.l	%d0,PT_POS_B(%a3)
6:	cmpi.l	#-PT_REACH_B,PT_POS_B(%a3)
	blt.s	.Lfree
	cmpi.l	#PT_REACH_B,PT_POS_B(%a3)
	bgt.s	.Lend
	move.l	PT_POS_A(%a3),%d0
	move.l	PT_POS_B(%a3),%d1
	move.w	TU_OWNER_ATTR(%a4),%d3
	move.w	PT_LEVEL_A(%a3),%d4
	bclr	#15,%d4
	lea	SMOKE_DIM,%a0
	btst	#7,PT_LEVEL_A(%a3)
	beq.s	7f
	lea	SMOKE_BRIGHT,%a0
7:	jmp	TU_FLAT_ZOOMED_G
.Lfree:	clr.w	PT_SCRIPT(%a3)
.Lend:	rts
