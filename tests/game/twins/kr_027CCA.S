| Drops an item of type d3.b at d0/d1/d2 into the first free slot.
#include "items.inc"

	jmp	drop			| the code does not fit before 0x027D36

	.section .far,"ax"
drop:	andi.w	#0xFF,%d3
	FREE_SLOT 9f
	FILL_SLOT
9:	rts
