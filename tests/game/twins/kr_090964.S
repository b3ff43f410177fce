| One type-110 part of the arm-carrying enemy in link slot d1.w (0 right
| hand, 1 left hand, 2 left fixed point, 3 right fixed point; any other
| value as 0), while bit d1 & 7 of the wanted parts is set; the part is
| tied to the anchor and starts at its position.
#include "arm_parts.inc"

	btst	%d1,AE_PART_FLAGS(%a4)
	beq	9f
	moveq	#110,%d3
	moveq	#0,%d4
	cmpi.w	#1,%d1
	beq.s	1f
	cmpi.w	#2,%d1
	beq.s	2f
	cmpi.w	#3,%d1
	beq.s	3f
	move.l	OBJ_POS_X(%a4),%d0
	add.l	AE_HAND_X(%a4),%d0
	addi.l	#3328,%d0
	bsr	hand_y
	lea	AE_LINKS(%a4),%a2
	bra.s	4f
1:	move.l	OBJ_POS_X(%a4),%d0
	sub.l	AE_HAND_X(%a4),%d0
	subi.l	#3328,%d0
	bsr	hand_y
	moveq	#0,%d2
	lea	AE_LINKS + 4(%a4),%a2
	bra.s	4f
2:	move.l	OBJ_POS_X(%a4),%d0
	subi.l	#30080,%d0
	lea	AE_LINKS + 8(%a4),%a2
	bra.s	5f
3:	move.l	OBJ_POS_X(%a4),%d0
	addi.l	#29760,%d0
	lea	AE_LINKS + 12(%a4),%a2
5:	move.l	OBJ_POS_Y(%a4),%d1
	subi.l	#3200,%d1
	move.l	OBJ_POS_Z(%a4),%d2
4:	move.l	%a2,-(%sp)
	jsr	ALLOC_ENEMY_TAIL
	movea.l	(%sp)+,%a2
	cmpa.w	#0,%a1
	beq.s	9f
	move.l	%a1,(%a2)
	move.l	%a4,AP_CHILD_PARENT(%a1)
	movea.l	AE_ANCHOR(%a4),%a0
	move.l	%a0,AP_CHILD_ANCHOR(%a1)
	move.l	OBJ_POS_X(%a0),%d0
	move.l	OBJ_POS_Y(%a0),%d1
	move.l	OBJ_POS_Z(%a0),%d2
	move.l	%d0,AP_CHILD_ANCHOR_POS(%a1)
	move.l	%d1,AP_CHILD_ANCHOR_POS + 4(%a1)
	move.l	%d2,AP_CHILD_ANCHOR_POS + 8(%a1)
9:	rts

hand_y:	move.l	OBJ_POS_Y(%a4),%d1
	add.l	AE_HAND_Y(%a4),%d1
	subi.l	#5888,%d1
	rts
