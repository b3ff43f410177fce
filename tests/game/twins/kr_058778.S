| Three hit boxes of a large enemy (one of two sets by +196) against the
| players' shots and bodies: the shots' damage summed, the players touched
| marked; d0's high word tells a contact on the last box.
#include "large_enemy.h"

#define SHOT_TEST 0x000256AA
#define PLAYER_CONTACT 0x00025930

	move.b	LE_BOX_SET(%a4),%d0
	beq.s	1f
	move.b	#2,LE_CONTACT_BYTE(%a4)
	clr.w	LE_CONTACT_WORD(%a4)
	lea	LE_BOXES_1,%a2
	bra.s	2f
1:	move.w	#575,LE_CONTACT_WORD(%a4)
	move.b	#1,LE_CONTACT_BYTE(%a4)
	lea	LE_BOXES_0,%a2
2:	moveq	#0,%d6
	moveq	#2,%d7
3:	move.l	8(%a4),%d2
	add.l	(%a2),%d2
	move.l	8(%a4),%d3
	add.l	4(%a2),%d3
	move.l	12(%a4),%d4
	add.l	8(%a2),%d4
	move.l	12(%a4),%d5
	add.l	12(%a2),%d5
	move.l	%d7,-(%sp)
	clr.w	%d1
	jsr	SHOT_TEST
	move.l	(%sp)+,%d7
	jsr	PLAYER_CONTACT
	move.w	%d1,%d2
	andi.w	#0x3FFF,%d2		| this box's damage
	andi.w	#0xC000,%d1		| its credits kept
	add.w	%d2,%d6
	tst.l	%d0
	beq.s	4f
	subi.l	#0x10000,%d6
4:	andi.w	#0x3FFF,%d6
	swap	%d6
	or.w	%d1,%d6
	swap	%d6
	lea	16(%a2),%a2
	subq.w	#1,%d7
	bpl.s	3b
	tst.l	%d0
	sne	%d0
	ext.w	%d0
	swap	%d0
	move.w	%d6,%d0
	rts
