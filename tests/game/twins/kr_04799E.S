| The left side part's set-up: attached with full hit points at its first
| offset, no flash, no velocity. d0 := 0.
#include "sides.inc"

	jmp	setup

	.section .far,"ax"
setup:	SIDE_SETUP SIDE_LEFT, -1, SIDE_BODY_LEFT
