| Ratio lookup: d0 := the ROM word of 1024 x a / b for a = d0 below b = d1
| (unsigned; a quotient beyond a word leaves the product's low word), else
| 0.
#include "beam.h"

	jmp	ratio			| the ratio table follows at 0x0482A8

	.section .far,"ax"
ratio:	cmp.l	%d1,%d0
	bcc.s	1f
	lsl.l	#8,%d0
	lsl.l	#2,%d0
	divu.w	%d1,%d0
	andi.l	#0xFFFF,%d0
	move.w	(BEAM_RATIOS,%d0.l*2),%d0
	rts
1:	moveq	#0,%d0
	rts
