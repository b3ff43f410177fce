| One large hex digit: the font character of d0's low nibble.

#include "text.inc"

	jmp	large_digit		| clear of the digit characters at 0x00251A
	.org	0x002510 - 0x0024E6	| the return of the character call
	addq.l	#2,%sp
	move.w	(%sp)+,%d2
	rts

	.section .far,"ax"
large_digit:
	move.w	%d2,-(%sp)
	clr.w	-(%sp)
	move.w	%d0,%d2
	andi.w	#0x0F,%d2
	move.b	(LARGE_DIGITS,%za0,%d2.w),%d1
	pea	0x002510
	jmp	LARGE_CHAR
