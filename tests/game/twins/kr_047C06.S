| The right side part's slide-out: the slide step's routine and depth speed,
| and the first step at once.
#include "sides.inc"

	jmp	start

	.section .far,"ax"
start:	SIDE_START SIDE_RIGHT, SIDE_SLIDE_RIGHT
