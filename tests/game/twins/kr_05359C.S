| One dust particle: its script's next step when the duration runs out
| (the end frees it), its level stepped and kept in 0..160, the speed
| slowing by 1/32 and carrying it along the first axis, the drift toward
| the ground scroll along the second; drawn on odd durations only.
#include "turret.h"

	jmp	dust

	.section .far,"ax"
dust:	subq.w	#1,PT_DURATION(%a3)
	bpl.s	.Lstep
	movea.l	PT_SCRIPT(%a3),%a0
	move.w	(%a0),PT_DURATION(%a3)
	bpl.s	1f
	clr.w	PT_SCRIPT(%a3)		| the script's end
	addq.l	#2,%a0
	rts
1:	move.w	2(%a0),PT_STEP_A(%a3)
	addq.l	#4,%a0
	move.l	%a0,PT_SCRIPT(%a3)
.Lstep:	moveq	#0,%d2
	move.b	PT_LEVEL_A(%a3),%d2
	move.b	PT_STEP_A(%a3),%d0
	ext.w	%d0
	add.w	%d2,%d0
	bpl.s	2f
	clr.w	%d0
2:	cmpi.w	#PT_LEVEL_MOST,%d0
	ble.s	3f
	move.w	#PT_LEVEL_MOST,%d0
3:	move.b	%d0,PT_LEVEL_A(%a3)
	move.l	PT_SPEED(%a3),%d0
	asr.l	#5,%d0
	sub.l	%d0,PT_SPEED(%a3)
	move.l	PT_SPEED(%a3),%d0
	add.l	%d0,PT_POS_A(%a3)
	move.l	TU_GROUND_SCROLL_DY,%d0
	sub.l	PT_DRIFT(%a3),%d0
	asr.l	#3,%d0
	add.l	%d0,PT_DRIFT(%a3)
	move.l	PT_DRIFT(%a3),%d0
	add.l	%d0,PT_POS_B(%a3)
	btst	#0,PT_DURATION+1(%a3)
	beq.s	.Lend
	move.l	PT_POS_A(%a3),%d0
	move.l	PT_POS_B(%a3),%d1
	move.w	TU_OWNER_ATTR(%a4),%d3
	move.b	PT_LEVEL_A(%a3),%d4
	moveq	#0,%d5
	move.b	PT_STEP_B(%a3),%d5
	lea	DUST_OTHER,%a0
	cmpi.w	#3,TU_OWNER_KIND(%a4)
	bne.s	4f
	lea	DUST_KIND_3,%a0
4:	jmp	TU_FLAT_ZOOMED_D
.Lend:	rts
