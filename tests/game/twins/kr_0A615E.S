| The side panels into the depth-sorted list: each one whose position is
| set and whose counter is non-zero, at the base position; bit 3 of the
| flags gives the left panel a second sprite below the first, a clear bit
| the right one.
#include "presentation.h"

#define PRE_PROJECTED_FRAME 0x0002ED76

| Panel \panel (its counter \counter, definition \definition); the second
| sprite when bit 3 of the flags tests \second (beq or bne past it).
.macro	PANEL panel, counter, definition, skip_second
	tst.l	\panel(%a2)
	beq.s	.Lnone\@
	tst.w	\counter(%a2)
	beq.s	.Lnone\@
	move.w	\panel + 2(%a2),%d0
	add.w	BASE_X(%a2),%d0
	move.w	\panel(%a2),%d1
	add.w	BASE_Y(%a2),%d1
	move.w	#0x110,%d2
	move.w	#0x120,%d3
	clr.w	%d5
	lea	\definition,%a0
	jsr	PRE_PROJECTED_FRAME
	btst	#3,SCREEN_FLAGS(%a2)
	\skip_second\().s .Lnone\@
	addq.w	#4,%d1
	moveq	#1,%d5
	jsr	PRE_PROJECTED_FRAME
.Lnone\@:
.endm

panels:	PANEL	LEFT_PANEL, COUNTER_LEFT, PANEL_LEFT, beq
	PANEL	RIGHT_PANEL, COUNTER_RIGHT, PANEL_RIGHT, bne
	rts
