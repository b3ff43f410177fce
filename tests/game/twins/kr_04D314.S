| The hatch enemy leaving toward negative y. Behind it the tail of every
| state: the hit boxes, damage and hit flash, the hatch and body sprites,
| and the record freed once off the screen.
#include "hatch.inc"

	jmp	leaving
	.org	HT_TAIL - HT_LEAVING
	jmp	tail			| the hatch sprites' table follows at 0x04D50C

	.section .far,"ax"
leaving:
	EASE_Y	-896, 5

| An enemy the damage destroys leaves through code of its own.
tail:	jsr	HT_BOXES_TEST
	move.w	HT_DAMAGE_SUM(%a4),%d0
	beq.s	1f
	sub.w	%d0,HT_HIT_POINTS(%a4)
	tst.w	HT_HIT_FLASH(%a4)
	bpl.s	1f
	move.w	#1,HT_HIT_FLASH(%a4)
1:	move.w	HT_ATTR(%a4),%d3
	tst.w	HT_HIT_FLASH(%a4)
	bmi.s	2f
	subq.w	#1,HT_HIT_FLASH(%a4)
	bmi.s	2f
	moveq	#HT_FLASH_ATTR,%d3
2:	move.w	HT_FRAME(%a4),%d0
	lsl.w	#2,%d0
	lea	HT_HATCH_SPRITES,%a0
	movea.l	(%a0,%d0.w),%a0
	move.l	HT_POS_X(%a4),%d0
	move.l	HT_POS_Y(%a4),%d1
	tst.w	HT_FRAME(%a4)
	bne.s	3f
	subi.l	#1024,%d1
3:	move.l	HT_POS_Z(%a4),%d2
	jsr	HT_GROUP_SPRITE
	move.l	HT_POS_X(%a4),%d0
	move.l	HT_POS_Y(%a4),%d1
	move.l	HT_POS_Z(%a4),%d2
	lea	HT_BODY,%a0
	jsr	HT_DEFINITION_SPRITE
	move.w	%d0,HT_SCREEN_X(%a4)
	move.w	%d1,HT_SCREEN_Y(%a4)
	addi.w	#216,%d0
	cmpi.w	#432,%d0
	bhi.s	4f
	addi.w	#288,%d1
	cmpi.w	#576,%d1
	bls.s	5f
4:	clr.w	HT_TYPE(%a4)
5:	rts
