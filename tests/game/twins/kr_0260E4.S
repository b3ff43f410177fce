| The lives display: the reserve ships as up to four icons, or one icon
| and their number in two hexadecimal digits.
#include "text.h"
#include "ship.h"

	jmp	lives

	.section .far,"ax"
lives:
	lea	0x61C048,%a0
	move.w	#256,%d3
	move.l	#0x60FF60FE,%d4
	move.l	#0xE0FFE0FE,%d5
	tst.w	PL_NUMBER(%a4)
	beq.s	1f
	lea	0x61CD48,%a0
	move.w	#-256,%d3
	move.l	#0x6AFF6AFE,%d4
	move.l	#0xEAFFEAFE,%d5
1:	move.w	PL_LIVES(%a4),%d2
	subq.w	#1,%d2
	moveq	#4,%d6			| cells left
	cmpi.w	#5,%d2
	bcs.s	icons
	bsr.s	icon
	moveq	#0,%d0
	move.b	%d2,%d0
	lsr.b	#4,%d0
	lea	DIGIT_TILES,%a1
	moveq	#0,%d1
	move.b	(%a1,%d0.w),%d1
	ori.w	#0x4200,%d1
	move.w	%d1,(%a0)
	clr.w	2(%a0)
	moveq	#15,%d0
	and.b	%d2,%d0
	move.b	(%a1,%d0.w),%d1
	move.w	%d1,TEXT_ROW(%a0)
	clr.w	TEXT_ROW + 2(%a0)
	adda.w	%d3,%a0
	subq.w	#1,%d6
	bra.s	blanks
icons:	tst.w	%d2
	beq.s	blanks
	bsr.s	icon
	subq.w	#1,%d2
	bra.s	icons
blanks:	tst.w	%d6
	beq.s	9f
	clr.l	(%a0)
	clr.l	TEXT_ROW(%a0)
	adda.w	%d3,%a0
	subq.w	#1,%d6
	bra.s	blanks
9:	rts

icon:	move.l	%d4,(%a0)
	move.l	%d5,TEXT_ROW(%a0)
	adda.w	%d3,%a0
	subq.w	#1,%d6
	rts
