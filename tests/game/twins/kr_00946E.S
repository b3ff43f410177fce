| A block of text lines from the long at -48(a6): a column word, then the
| lines, each one column left of the one before, up to an empty line.

#include "text.inc"

	jmp	block
	.org	0x009488 - 0x00946E	| the return of the line's print call
	jmp	.Lprinted

	.section .far,"ax"
block:	movea.l	-48(%a6),%a1
	movea.w	(%a1)+,%a2
	adda.l	#TEXT_RAM,%a2
	move.w	#0x2000,%d1
.Lline:	tst.b	(%a1)
	beq	.Lend
	movea.l	%a2,%a0
	pea	0x009488
	SMALL_WALK
	rts
.Lprinted:
	subq.l	#2,%a2
	bra	.Lline
.Lend:	rts
