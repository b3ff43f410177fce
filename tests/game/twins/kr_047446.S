| The right shoulder's glide: slowing down and moving until the timer runs
| out, then the fly-off with its heading.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	GLIDE
	FLY_OFF
	BODY_ENTRIES
