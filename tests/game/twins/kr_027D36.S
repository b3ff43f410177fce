| Runs every item slot's routine once, unless the items are paused. An
| item of another kind than the ordinary one is the game's own.
#include "item_frames.inc"

	jmp	run			| the launches follow close behind

	.section .far,"ax"
run:	tst.b	ITEMS_PAUSED
	bmi.s	9f
	lea	ITEM_SLOTS,%a4
	moveq	#ITEM_SLOT_COUNT - 1,%d0
1:	move.w	%d0,-(%sp)
	cmpi.w	#0xFFFF,(%a4)
	beq.s	2f
	cmpi.l	#ORDINARY_ITEM,(%a4)
	bne.s	game
	jsr	ORDINARY_ITEM
2:	move.w	(%sp)+,%d0
	lea	ITEM_SLOT_BYTES(%a4),%a4
	dbra	%d0,1b
9:	rts
game:	illegal
