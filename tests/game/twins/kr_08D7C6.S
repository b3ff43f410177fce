| Phase and unfold of the arm-carrying enemy (a4): the phase runs 0..3
| by the durations of its table, the arm unfolds over 90 calls and then
| holds its final pose while the progress climbs to 3.
#include "arm_enemy.h"

	jmp	body

	.section .far,"ax"
body:	cmpi.w	#3,AE_PHASE(%a4)
	bne.s	1f
	ori.w	#0x000C,AE_READY(%a4)
	bra.s	unfold
1:	tst.w	AE_PHASE_TIMER(%a4)
	bne.s	2f
	addq.w	#1,AE_PHASE(%a4)
	move.w	AE_PHASE(%a4),%d0
	move.w	%d0,%d1
	add.w	%d1,%d1
	lea	AE_PHASE_TIMES,%a0
	move.w	(%a0,%d1.w),AE_PHASE_TIMER(%a4)
2:	subq.w	#1,AE_PHASE_TIMER(%a4)
unfold:	cmpi.w	#AE_UNFOLD_STEPS,AE_UNFOLD(%a4)
	bne.s	3f
	move.w	#0x6000,AE_UPPER_AZ(%a4)
	move.w	#0xB800,AE_FORE_AZ(%a4)
	move.w	#0x2800,AE_UPPER_EL(%a4)
	move.w	#0x1000,AE_FORE_EL(%a4)
	move.l	#0x380000,AE_UPPER_LEN(%a4)
	move.l	#0x380000,AE_FORE_LEN(%a4)
	ori.w	#0x0003,AE_READY(%a4)
	cmpi.w	#3,AE_PROGRESS(%a4)
	beq.s	9f
	addi.l	#0x4000,AE_PROGRESS(%a4)
9:	rts
3:	subi.w	#273,AE_UPPER_AZ(%a4)
	subi.w	#22,AE_FORE_AZ(%a4)
	addi.w	#113,AE_UPPER_EL(%a4)
	addi.w	#45,AE_FORE_EL(%a4)
	addi.l	#29127,AE_UPPER_LEN(%a4)
	addi.l	#23301,AE_FORE_LEN(%a4)
	addq.w	#1,AE_UNFOLD(%a4)
	rts
