| The right side part's slide step, then its side body; past the limit the
| settle step at once.
#include "sides.inc"

	jmp	slide

	.section .far,"ax"
slide:	SIDE_SLIDE SIDE_RIGHT, 1, SIDE_SETTLE_RIGHT, SIDE_SETTLE_RIGHT, SIDE_BODY_RIGHT
