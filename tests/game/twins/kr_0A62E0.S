| The screen's second darkening step, by 8.
#include "presentation.inc"

	jmp	steps

	.section .far,"ax"
steps:
	DARKEN	0x2084, 8
	DARKEN	0x4904, 8
	DARKEN	0x4A04, 8
	DARKEN	0x4A84, 8
	rts
