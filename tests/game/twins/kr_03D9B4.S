| Closing banner drawing, a4 = the banner, a0 = the sprite output pointer:
| every column steps through the nine closing pairs and holds at the last;
| the banner is freed in the frame where every column has passed it. Stops
| writing when the sprite room runs out. Keeps d7.
#include "banner.inc"

	move.l	%d7,-(%sp)
	movea.l	BANNER_TEXT(%a4),%a1
	lea	BANNER_AGES(%a4),%a2
	move.w	BANNER_X(%a4),%d2
	moveq	#0,%d3			| columns done
	move.w	BANNER_COLUMNS(%a4),%d7
	subq.w	#1,%d7
.Lcolumn:
	ROOM_OR	.Lend
	move.w	(%a2),%d0
	addq.w	#1,%d0
	move.w	%d0,(%a2)+
	cmpi.w	#CLOSING_LAST,%d0
	ble.s	1f
	moveq	#CLOSING_LAST,%d0
	move.w	%d0,-2(%a2)
	addq.w	#1,%d3
1:	tst.w	%d0
	bpl.s	2f
	moveq	#0,%d0
2:	lea	CLOSING_PAIRS,%a3
	add.w	%d0,%d0
	moveq	#0,%d4
	move.b	(%a3,%d0.w),%d4
	move.b	1(%a3,%d0.w),%d5
	ext.w	%d5
	add.w	BANNER_Y(%a4),%d5
	addq.w	#3,%d5
	CHARACTER_TILE %d1
	BANNER_ENTRY %d2, %d5, %d4, %d1
	add.w	BANNER_SPACING(%a4),%d2
	dbra	%d7,.Lcolumn
.Lend:	addq.w	#1,BANNER_FRAMES(%a4)
	cmp.w	BANNER_COLUMNS(%a4),%d3
	bne.s	3f
	clr.w	BANNER_TYPE(%a4)
3:	move.l	(%sp)+,%d7
	rts
