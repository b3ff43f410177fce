| The right side part's settle step, then its side body, which follows at
| its own address.
#include "sides.inc"

	jmp	settle
	.org	SIDE_BODY_RIGHT - 0x047C6C
	jmp	body

	.section .far,"ax"
settle:	SIDE_SETTLE SIDE_RIGHT, 1, SIDE_BODY_RIGHT, body
body:	SIDE_BODY SIDE_RIGHT, 1, SIDE_SPRITE_RIGHT
