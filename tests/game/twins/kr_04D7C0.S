| The hatch enemy's twin shot, once per open phase: two shots from either
| side of the hatch at the speed of the difficulty.
#include "hatch.inc"

	jmp	shot			| the speed table follows at 0x04D808

	.section .far,"ax"
shot:	tst.w	HT_SHOT_DONE(%a4)
	bne.s	1f
	move.l	HT_POS_X(%a4),%d0
	addi.l	#2048,%d0
	move.l	HT_POS_Y(%a4),%d1
	subi.l	#3072,%d1
	move.w	HT_DIFFICULTY,%d2
	move.w	%d2,%d4
	add.w	%d4,%d4
	lea	HT_SHOT_SPEEDS,%a0
	move.w	(%a0,%d4.w),%d4
	swap	%d4
	move.w	#2,%d4
	swap	%d4
	jsr	HT_SHOT
	move.l	HT_POS_X(%a4),%d0
	subi.l	#2304,%d0
	jsr	HT_SHOT
	move.w	#1,HT_SHOT_DONE(%a4)
1:	rts
