| Banner start, a4 = the banner with its definition at +64: the text's y
| from the position, the style's spacing and colour, the first letter's x
| that centres the text, every column's age (-1, -3, -5, ...), then the
| first step.
#include "banner.h"

	move.w	13(%a4),BANNER_Y(%a4)
	moveq	#LARGE_SPACING,%d1
	moveq	#LARGE_COLOUR,%d2
	tst.b	BANNER_DEF(%a4)
	beq.s	1f
	moveq	#SMALL_SPACING,%d1
	moveq	#SMALL_COLOUR,%d2
1:	move.w	%d1,BANNER_SPACING(%a4)
	move.w	%d2,BANNER_COLOUR(%a4)
	move.l	BANNER_DEF(%a4),%d0
	andi.l	#0xFFFFFF,%d0
	movea.l	%d0,%a0
	move.w	%d1,%d3
	mulu.w	2(%a0),%d3
	lsr.w	#1,%d3
	move.w	%d1,%d0
	lsr.w	#1,%d0
	add.w	(%a0),%d0
	sub.w	%d3,%d0
	move.w	%d0,BANNER_X(%a4)
	move.w	2(%a0),BANNER_COLUMNS(%a4)
	addq.l	#4,%a0
	move.l	%a0,BANNER_TEXT(%a4)
	lea	BANNER_AGES(%a4),%a1
	moveq	#-1,%d0
	move.w	BANNER_COLUMNS(%a4),%d3
	subq.w	#1,%d3
2:	move.w	%d0,(%a1)+
	subq.w	#2,%d0
	dbra	%d3,2b
	clr.w	BANNER_FRAMES(%a4)
	move.l	#BANNER_STEP,BANNER_STATE(%a4)
	jmp	BANNER_STEP
