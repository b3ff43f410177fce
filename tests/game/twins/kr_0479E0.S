| The left side part's slide-out: the slide step's routine and depth speed,
| and the first step at once.
#include "sides.inc"

	jmp	start

	.section .far,"ax"
start:	SIDE_START SIDE_LEFT, SIDE_SLIDE_LEFT
