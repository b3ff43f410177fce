| One large character d1.b, 2 x 2 cells around a0 under the attribute in d1
| bits 8-15; a byte outside the font blanks them. a0 moves two rows on.

#include "text.inc"

| d2 = the font index of d1.b when it lies in first..last.
.macro FONT_RANGE first, last, index
	cmpi.b	#\first,%d1
	bcs	.Lnot\@
	cmpi.b	#\last,%d1
	bhi	.Lnot\@
	move.b	%d1,%d2
	addi.b	#\index - \first,%d2
	bra	.Ldraw
.Lnot\@:
.endm

	jmp	large_char		| clear of the font at 0x0025C2

	.section .far,"ax"
large_char:
	move.w	%d2,-(%sp)
	clr.w	%d2
	FONT_RANGE '0', '9', 0
	FONT_RANGE 'A', 'Z', 10
	FONT_RANGE '.', '.', 36
	FONT_RANGE '?', '?', 37
	FONT_RANGE '_', '_', 38
	clr.w	(%a0)
	clr.w	TEXT_ROW(%a0)
	clr.w	-2(%a0)
	clr.w	TEXT_ROW - 2(%a0)
	bra	.Lnext
.Ldraw:	move.b	(LARGE_FONT,%za0,%d2.w*4),%d1
	move.w	%d1,-2(%a0)
	move.b	(LARGE_FONT + 1,%za0,%d2.w*4),%d1
	move.w	%d1,(%a0)
	move.b	(LARGE_FONT + 2,%za0,%d2.w*4),%d1
	move.w	%d1,TEXT_ROW - 2(%a0)
	move.b	(LARGE_FONT + 3,%za0,%d2.w*4),%d1
	move.w	%d1,TEXT_ROW(%a0)
.Lnext:	lea	2 * TEXT_ROW(%a0),%a0
	move.w	(%sp)+,%d2
	rts
