| Banner drawing, a4 = the banner, a0 = the sprite output pointer: each
| column ages by a frame; the shown ones (age 0 on) are drawn one after the
| other with the zoom and height of their opening pair and settle offset,
| the age held at 13 once settled. A cursor follows while letters still
| appear, nudged back half a letter on even frames, and blinks 8 frames on,
| 8 off once the text stands (a large banner's only before frame 60).
| Stops at once when the sprite room runs out. Keeps d7.
#include "banner.inc"

	jmp	draw			| the closing drawing follows at 0x03D9B4

	.section .far,"ax"
draw:	move.l	%d7,-(%sp)
	movea.l	BANNER_TEXT(%a4),%a1
	lea	BANNER_AGES(%a4),%a2
	move.w	BANNER_X(%a4),%d2
	moveq	#0,%d3			| letters shown
	move.w	BANNER_COLUMNS(%a4),%d7
	subq.w	#1,%d7
.Lcolumn:
	ROOM_OR	.Lend
	addq.w	#1,(%a2)
	move.w	(%a2)+,%d0
	bmi	.Lnext
	move.w	%d0,%d1
	cmpi.w	#OPENING_LAST,%d1
	ble.s	1f
	moveq	#OPENING_LAST,%d1
1:	lea	OPENING_PAIRS,%a3
	add.w	%d1,%d1
	moveq	#0,%d4
	move.b	(%a3,%d1.w),%d4		| zoom
	move.b	1(%a3,%d1.w),%d5
	ext.w	%d5			| opening offset
	cmpi.w	#SETTLE_LAST,%d0
	ble.s	2f
	moveq	#SETTLE_LAST,%d0
	move.w	%d0,-2(%a2)
2:	lea	SETTLE_OFFSETS,%a3
	move.b	(%a3,%d0.w),%d1
	ext.w	%d1
	add.w	BANNER_Y(%a4),%d5
	add.w	%d1,%d5
	CHARACTER_TILE %d1
	BANNER_ENTRY %d2, %d5, %d4, %d1
	add.w	BANNER_SPACING(%a4),%d2
	addq.w	#1,%d3
.Lnext:	dbra	%d7,.Lcolumn
	cmp.w	BANNER_COLUMNS(%a4),%d3
	bcs	.Lcursor
	move.w	BANNER_FRAMES(%a4),%d0
	btst	#3,%d0
	beq	.Lend
	tst.b	BANNER_DEF(%a4)
	bne	.Lcursor
	cmpi.w	#CURSOR_BLINK_END,%d0
	bcc	.Lend
.Lcursor:
	cmp.w	BANNER_COLUMNS(%a4),%d3
	bcc.s	1f
	btst	#0,BANNER_FRAMES_LOW(%a4)
	bne.s	1f
	move.w	BANNER_SPACING(%a4),%d0
	lsr.w	#1,%d0
	sub.w	%d0,%d2
1:	move.w	BANNER_Y(%a4),%d5
	subq.w	#8,%d5
	moveq	#0,%d4
	move.w	#LARGE_CURSOR,%d1
	tst.b	BANNER_DEF(%a4)
	beq.s	2f
	move.w	#SMALL_CURSOR,%d1
2:	BANNER_ENTRY %d2, %d5, %d4, %d1
.Lend:	addq.w	#1,BANNER_FRAMES(%a4)
	move.l	(%sp)+,%d7
	rts
