| The left side part's slide step, then its side body; the settle step and
| the side body follow at their own addresses.
#include "sides.inc"

	jmp	slide
	.org	SIDE_SETTLE_LEFT - 0x0479F0
	jmp	settle
	.org	SIDE_BODY_LEFT - 0x0479F0
	jmp	body

	.section .far,"ax"
slide:	SIDE_SLIDE SIDE_LEFT, -1, settle, SIDE_SETTLE_LEFT, body
settle:	SIDE_SETTLE SIDE_LEFT, -1, SIDE_BODY_LEFT, body
body:	SIDE_BODY SIDE_LEFT, -1, SIDE_SPRITE_LEFT
