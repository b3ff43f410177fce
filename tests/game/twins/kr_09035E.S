| The arm-carrying enemy's hand parts (type 106), each at its hand while
| that part is wanted; d0.w non-zero picks their alternate parameters.
#include "arm_parts.inc"

	move.w	%d0,-(%sp)
	btst	#0,AE_PART_FLAGS(%a4)
	beq.s	1f
	move.l	OBJ_POS_X(%a4),%d0
	add.l	AE_HAND_X(%a4),%d0
	addi.l	#3328,%d0
	bsr.s	below_hand
	move.l	#0x800000,%d4
	tst.w	(%sp)
	beq.s	2f
	move.l	#0x200100,%d4
2:	jsr	ALLOC_LARGE
	PARENT	1f
	move.l	%a1,AE_LINKS(%a4)
1:	btst	#1,AE_PART_FLAGS(%a4)
	beq.s	9f
	move.l	OBJ_POS_X(%a4),%d0
	sub.l	AE_HAND_X(%a4),%d0
	subi.l	#3328,%d0
	bsr.s	below_hand
	move.l	#0x600000,%d4
	tst.w	(%sp)
	beq.s	3f
	move.l	#256,%d4
3:	jsr	ALLOC_LARGE
	PARENT	9f
	move.l	%a1,AE_LINKS + 4(%a4)
9:	move.w	(%sp)+,%d0
	rts

| d1 := y + hand_y - 5888, d2 := 0, d3 := 106.
below_hand:
	move.l	OBJ_POS_Y(%a4),%d1
	add.l	AE_HAND_Y(%a4),%d1
	subi.l	#5888,%d1
	moveq	#0,%d2
	moveq	#106,%d3
	rts
