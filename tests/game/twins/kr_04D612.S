| The hatch enemy's hit boxes: the fixed one and the two of its hatch
| frame, each tested against the players' shots and then against the
| players' ships. The damage of every box adds up; the credit is that of
| the last box hit.
#include "hatch.inc"

	jmp	boxes			| the boxes' table follows at 0x04D6D0

	.section .far,"ax"
boxes:	clr.w	HT_DAMAGE_SUM(%a4)
	clr.w	HT_DAMAGE_CREDIT(%a4)
	lea	HT_BOXES,%a2
	bsr.s	box
	move.w	HT_FRAME(%a4),%d0
	lsl.w	#5,%d0
	lea	HT_FRAME_BOXES,%a2
	adda.w	%d0,%a2
	bsr.s	box
	lea	HT_BOX_BYTES(%a2),%a2

| The box at a2, from the enemy's position.
box:	move.l	HT_POS_X(%a4),%d2
	move.l	%d2,%d3
	add.l	(%a2),%d2
	add.l	8(%a2),%d3
	move.l	HT_POS_Y(%a4),%d4
	move.l	%d4,%d5
	add.l	4(%a2),%d4
	add.l	12(%a2),%d5
	jsr	HT_SHOT_TEST
	jsr	HT_CONTACT
	tst.w	%d1
	beq.s	1f
	move.w	%d1,%d0
	andi.w	#0x3FFF,%d0
	add.w	%d0,HT_DAMAGE_SUM(%a4)
	move.w	%d1,HT_DAMAGE_CREDIT(%a4)
1:	rts
