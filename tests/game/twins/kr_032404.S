| A zoomed group: as the group of definitions, each through the zoom row of
| d4's low byte.
#include "sprite.inc"

start:	jmp	zoomed			| the set-up does not fit before the loop
	.org	0x032414 - 0x032404
group:	move.w	(%a1)+,-(%sp)
1:	bsr.w	start + 0x032696 - 0x032404		| returns to 0x03241A
	subq.w	#1,(%sp)
	bpl.s	1b
	addq.l	#2,%sp
	rts

	.section .far,"ax"
zoomed:
	ZOOM_ONE_ROW
	jmp	group
