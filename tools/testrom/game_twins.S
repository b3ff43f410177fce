| 68k twins of game routines, included at the end of the main program; main.ld
| places each at its game address (game_twins.h). Nothing runs unless a test
| writes a request: then the main loop's call of gt_dispatch runs them.

#include "game_twins.h"

	.text
gt_dispatch:
	move.w	GT_REQUEST,%d4
	beq	9f
	btst	#0,%d4
	beq	1f
	jsr	GT_RANDOM
	move.l	%d0,GT_RANDOM_OUT
1:	btst	#1,%d4
	beq	2f
	move.l	GT_POINTS,%d0
	move.l	GT_CREDIT,%d1
	jsr	GT_SCORE
	movem.l	%d0/%a0-%a1,GT_SCORE_OUT
2:	clr.w	GT_REQUEST
	addq.l	#1,GT_PASSES
9:	rts

| Adds the 4-byte BCD number ending before a1 into the one ending before a0;
| a carry out of the top saturates it.
.macro	BCD_ADD_SCORE
	sub.l	%d0,%d0			| clears X
	abcd	-(%a1),-(%a0)
	abcd	-(%a1),-(%a0)
	abcd	-(%a1),-(%a0)
	abcd	-(%a1),-(%a0)
	bcc	.Lkept\@
	move.l	#0x99999999,(%a0)
.Lkept\@:
.endm

| Score: D0 = BCD points, D1 bit 14 credits player 1, bit 15 player 2.
	.section .gt_score,"ax"
	move.l	%d0,-(%sp)
	tst.b	GT_GAME_FLAGS
	bpl	9f
	btst	#14,%d1
	beq	1f
	tst.b	GT_IN_GAME_1
	beq	1f
	lea	GT_SCORE_1 + 4,%a0
	lea	4(%sp),%a1
	BCD_ADD_SCORE
1:	btst	#15,%d1
	beq	9f
	tst.b	GT_IN_GAME_2
	beq	9f
	lea	GT_SCORE_2 + 4,%a0
	lea	4(%sp),%a1
	BCD_ADD_SCORE
9:	move.l	(%sp)+,%d0
	rts

| Random numbers: a division that overflows leaves the state as it is.
	.section .gt_random,"ax"
	move.l	GT_RNG_STATE,%d0
	divu.w	#4951,%d0
	ror.l	#7,%d0
	mulu.l	#13689,%d0
	addi.l	#1374390569,%d0
	ror.l	#7,%d0
	move.l	%d0,GT_RNG_STATE
	rts
