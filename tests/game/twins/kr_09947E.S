| The rotating-part boss's parts, drawn while shown: each part's four
| links, pivot, tip and head, on layer 3 and in a sprite list; a forming
| part piece by piece as its timer runs down, each new piece blinking.
#include "rotor.inc"

| Ground request (layer 3) \first then sprite request \second of one
| piece at d0 / d1 (part_base plus the offsets at \off of a3), depth d2,
| frame by the macro \frame, colour word \colour for both, the second
| one's turned to the flash colour by the macro \flash or by the blink
| from the timer \blink.
.macro	PIECE off, depth, set, frame, first, second, colour, flash, blink
	move.l	RT_BASE_X(%a4),%d0
	add.l	\off(%a3),%d0
	move.l	RT_BASE_Y(%a4),%d1
	add.l	\off + 4(%a3),%d1
	\frame
	move.l	#\depth,%d2
	lea	\set,%a0
	move.w	\colour,%d3
	movem.l	%d0-%d2,-(%sp)
	jsr	\first
	movem.l	(%sp)+,%d0-%d2
	move.w	\colour,%d3
	.ifnb	\flash
	\flash
	.endif
	.ifnb	\blink
	BLINK	\blink
	.endif
	jsr	\second
.endm

| d5.w := the link frame: 16 a turn from the part's direction.
.macro	LINK_FRAME
	move.w	RT_DIRECTION(%a3),%d5
	addq.b	#8,%d5
	lsr.b	#4,%d5
.endm

| d5.w := the piece frame of the angle at \angle of a3: 32 a turn.
.macro	PIECE_FRAME angle
	move.w	\angle(%a3),%d5
	lsr.w	#4,%d5
	addi.w	#16,%d5
	andi.w	#0x3FF,%d5
	lsr.w	#5,%d5
.endm
.macro	ARM_FRAME
	PIECE_FRAME RT_ARM
.endm
.macro	HEAD_FRAME
	PIECE_FRAME RT_HEAD
.endm

| The flash colour while the countdown at \at of a3 runs.
.macro	FLASH at
	tst.w	\at(%a3)
	bmi.s	.Lno\@
	subq.w	#1,\at(%a3)
	bmi.s	.Lno\@
	moveq	#RT_FLASH_COLOUR,%d3
.Lno\@:
.endm
.macro	HEAD_FLASH
	FLASH RT_HEAD_FLASH
.endm
.macro	PIVOT_FLASH
	FLASH RT_PIVOT_FLASH
.endm

| The blink colour while the form timer is odd and at least \from.
.macro	BLINK from
	cmpi.w	#\from,RT_FORM_TIMER(%a3)
	blt.s	.Lno\@
	btst	#0,RT_FORM_TIMER + 1(%a3)
	beq.s	.Lno\@
	moveq	#RT_FLASH_COLOUR,%d3
.Lno\@:
.endm

| part_base := the body's position plus base pair d7.
.macro	BASE
	lea	RT_BASE_TABLE,%a0
	move.l	(%a0,%d7.w*8),%d0
	add.l	OBJ_POS_X(%a4),%d0
	move.l	%d0,RT_BASE_X(%a4)
	move.l	4(%a0,%d7.w*8),%d0
	add.l	OBJ_POS_Y(%a4),%d0
	move.l	%d0,RT_BASE_Y(%a4)
.endm

	tst.w	RT_PARTS_SHOWN(%a4)
	beq	9f
	moveq	#0,%d7
	lea	RT_PARTS(%a4),%a3
1:	BASE
	move.w	RT_STATUS(%a3),%d0
	cmpi.w	#1,%d0
	bne.s	2f
	bsr	forming
	bra.s	3f
2:	tst.w	%d0
	bne.s	3f
	jsr	RT_SUB_INTACT
3:	lea	RT_PART_SIZE(%a3),%a3
	addq.w	#1,%d7
	cmpi.w	#4,%d7
	blt.s	1b
	moveq	#0,%d7
	lea	RT_SHARDS(%a4),%a3
4:	BASE
	move.b	RT_S_STATE(%a3),%d0
	beq.s	5f
	cmpi.b	#3,%d0
	bhi.s	5f
	illegal				| the shards are not drawn here: no case comes here
5:	lea	RT_SHARD_SIZE(%a3),%a3
	addq.w	#1,%d7
	cmpi.w	#4,%d7
	blt.s	4b
9:	rts

| The intact part at a3: links, head (unless headless), pivot and tip.
	.org	RT_SUB_INTACT - 0x09947E
	bsr	link_1
	bsr	link_2
	bsr	link_3
	bsr	link_4
	tst.b	RT_HEADLESS(%a3)
	bne.s	1f
	tst.w	RT_INERT(%a4)
	bne.s	2f
	illegal				| its boxes are tested: no case comes here
2:	PIECE RT_HEAD_X, 0, RT_HEAD_SET, HEAD_FRAME, 0x02B310, 0x02DB44, RT_PART_COLOUR(%a4), HEAD_FLASH
1:	tst.w	RT_INERT(%a4)
	bne.s	3f
	illegal				| its boxes are tested: no case comes here
3:	PIECE RT_PIVOT_X, 0, RT_PIVOT_SET, ARM_FRAME, 0x02B28C, 0x02DA84, RT_PART_COLOUR(%a4), PIVOT_FLASH
	PIECE RT_TIP_X, 0, RT_TIP_SET, ARM_FRAME, 0x02B310, 0x02DB44, RT_PART_COLOUR(%a4)
	rts

| Link n at n link steps from part_base.
.macro	LINK n, depth, blink
	move.l	RT_LINK_X(%a3),%d0
	.if	\n > 1
	muls.l	#\n,%d0
	.endif
	add.l	RT_BASE_X(%a4),%d0
	move.l	RT_LINK_Y(%a3),%d1
	.if	\n > 1
	muls.l	#\n,%d1
	.endif
	add.l	RT_BASE_Y(%a4),%d1
	LINK_FRAME
	move.l	#\depth,%d2
	lea	RT_LINK_SET,%a0
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	movem.l	%d0-%d2,-(%sp)
	jsr	0x02B28C
	movem.l	(%sp)+,%d0-%d2
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	.ifnb	\blink
	BLINK	\blink
	.endif
	jsr	0x029B76
.endm

link_1:	LINK 1, 0x3F00
	rts
link_2:	LINK 2, 0x3000
	rts
link_3:	LINK 3, 0x2000
	rts
link_4:	LINK 4, 0x1000
	rts

| The forming part at a3: the links while the timer is
| low enough, stopping at the first that is not yet due; then the pivot,
| tip and head each when due; each blinking early on.
forming:
	cmpi.w	#53,RT_FORM_TIMER(%a3)
	bhi	8f
	LINK 1, 0x3F00, 35
	cmpi.w	#50,RT_FORM_TIMER(%a3)
	bhi	8f
	LINK 2, 0x3000, 32
	cmpi.w	#47,RT_FORM_TIMER(%a3)
	bhi	8f
	LINK 3, 0x2000, 29
	cmpi.w	#44,RT_FORM_TIMER(%a3)
	bhi	8f
	LINK 4, 0x1000, 26
8:	cmpi.w	#41,RT_FORM_TIMER(%a3)
	bhi	1f
	PIECE RT_PIVOT_X, 0, RT_PIVOT_SET, ARM_FRAME, 0x02B28C, 0x02DA84, RT_PART_COLOUR(%a4), , 23
1:	cmpi.w	#38,RT_FORM_TIMER(%a3)
	bhi	2f
	PIECE RT_TIP_X, 0, RT_TIP_SET, ARM_FRAME, 0x02B310, 0x02DE44, RT_PART_COLOUR(%a4), , 20
2:	cmpi.w	#35,RT_FORM_TIMER(%a3)
	bhi	3f
	PIECE RT_HEAD_X, 0, RT_HEAD_SET, HEAD_FRAME, 0x02B310, 0x02DB44, RT_PART_COLOUR(%a4), , 17
3:	rts
