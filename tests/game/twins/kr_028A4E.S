| Score pop-ups, queued once a frame: their scroll step from the ground's,
| and one group entry for the whole table in flat list I. The group
| routine at 0x028A78 ages, moves and draws them.
#include "popups.h"
#include "camera.h"
#include "display_lists.h"

| One hardware entry below a0: tile d6, zoom d4, y' d1, x' d0, colour d2.
.macro	POPUP_ENTRY
	lea	-16(%a0),%a0
	move.w	%d6,(%a0)
	move.w	%d4,2(%a0)
	move.w	%d1,4(%a0)
	move.w	%d0,%d6
	andi.w	#0xFFF,%d6
	move.w	%d6,6(%a0)
	move.w	%d2,8(%a0)
.endm

	jmp	queue			| the code does not fit before the group routine
	.org	POPUP_GROUP - 0x028A4E
	jmp	draw			| the pop-ups' rows follow at 0x028BB6

	.section .far,"ax"
queue:
	move.l	GROUND_SCROLL_DY,%d0
	bmi.s	1f
	moveq	#0,%d0			| never down
	bra.s	2f
1:	cmpi.l	#-256,%d0
	bge.s	2f
	move.l	#-256,%d0
2:	move.l	%d0,POPUP_SCROLL_DY
	lea	POPUPS,%a4
	lea	POPUP_GROUP,%a0
	move.l	%a1,-(%sp)
	movea.l	FLAT_LIST_I,%a1
	cmpa.l	#FLAT_LIST_I_END,%a1
	bcc.s	3f
	addq.w	#1,FLAT_LIST_I+4
	move.w	#-1,(%a1)
	move.l	%a4,6(%a1)
	move.l	%a0,12(%a1)
	lea	REQUEST_BYTES(%a1),%a1
	move.l	%a1,FLAT_LIST_I
3:	movea.l	(%sp)+,%a1
	rts

| Each live slot counts down, moves with the ground and, when shown and
| there is room for its five entries, draws its digits and closing tile
| 6 pixels apart. d6 = the timer t, d5 = t - 1, d4 = zoom, d3 = the
| rise of the row, d2 = colour.
draw:
	movea.l	SPRITE_LIST_LIMIT,%a1
	lea	80(%a1),%a1
	movea.l	%a4,%a2
	moveq	#POPUP_SLOTS-1,%d7
.Lslot:
	move.w	POPUP_TIMER(%a2),%d6
	bmi	.Lnext			| free
	move.w	%d6,%d5
	subq.w	#1,%d5
	move.w	%d5,POPUP_TIMER(%a2)
	bmi	.Lnext			| just freed
	tst.b	POPUP_VARIANT(%a2)
	bne.s	.Lground
	cmpi.w	#POPUP_TIME,%d5
	bcc	.Lnext
	move.l	POPUP_SCROLL_DY,%d0
	add.l	%d0,POPUP_Y(%a2)
	bra.s	.Llook
.Lground:
	move.l	POPUP_SCROLL_DY,%d0
	add.l	%d0,POPUP_Y(%a2)
	cmpi.w	#POPUP_TIME,%d5
	bcc	.Lnext			| still hidden
.Llook:
	moveq	#0,%d4
	moveq	#0,%d3
	cmpi.w	#16,%d5
	bcs.s	.Lrow_last
	cmpi.w	#71,%d6
	bcc.s	.Lrow_first
	moveq	#4,%d2			| the middle frames blink by the timer
	btst	#0,%d6
	beq.s	1f
	moveq	#16,%d2
1:	add.b	POPUP_COLOUR(%a2),%d2
	andi.w	#0xFF,%d2
	bra.s	.Lnormal_colour
.Lrow_last:
	lea	POPUP_ROWS_LAST,%a3
	move.w	%d5,%d0
	bra.s	.Lrow
.Lrow_first:
	lea	POPUP_ROWS_FIRST,%a3
	move.w	%d6,%d0
	subi.w	#71,%d0
.Lrow:
	add.w	%d0,%d0
	add.w	%d0,%d0
	adda.w	%d0,%a3
	move.b	(%a3)+,%d4
	move.b	(%a3)+,%d3
	ext.w	%d3
	move.b	(%a3),%d2
	add.b	POPUP_COLOUR(%a2),%d2
	andi.w	#0xFF,%d2
.Lnormal_colour:
	tst.b	POPUP_VARIANT(%a2)
	bne.s	.Lplace
	cmpi.w	#16,%d5
	bcc.s	2f
	lea	POPUP_COLOURS_LAST,%a3
	move.w	%d5,%d0
	add.w	%d0,%d0
	move.w	(%a3,%d0.w),%d2
	bra.s	.Lplace
2:	moveq	#52,%d2
	btst	#0,%d5
	beq.s	.Lplace
	moveq	#54,%d2
.Lplace:
	move.l	POPUP_X(%a2),%d0
	sub.l	CAMERA_X,%d0
	divs.w	POPUP_DIVISOR(%a2),%d0
	subi.w	#17,%d0
	move.l	POPUP_Y(%a2),%d1
	divs.w	POPUP_DIVISOR(%a2),%d1
	add.w	%d3,%d1
	add.w	POPUP_RISE(%a2),%d1
	andi.w	#0xFFF,%d1
	cmpa.l	%a0,%a1
	bcc	.Lnext			| no room
	move.w	POPUP_DIGITS(%a2),%d6
	beq.s	3f
	POPUP_ENTRY
3:	move.w	POPUP_DIGITS+2(%a2),%d6
	beq.s	4f
	addq.w	#6,%d0
	POPUP_ENTRY
4:	addq.w	#6,%d0
	move.w	POPUP_DIGITS+4(%a2),%d6
	POPUP_ENTRY
	addq.w	#6,%d0
	move.w	POPUP_TILE_BASE,%d6
	addi.w	#10,%d6
	tst.b	POPUP_VARIANT(%a2)
	beq.s	5f
	addi.w	#11,%d6			| the ground set's closing tile
5:	POPUP_ENTRY
.Lnext:
	lea	POPUP_BYTES(%a2),%a2
	dbra	%d7,.Lslot
	rts
