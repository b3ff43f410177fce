| The screen's first darkening step, by 8.
#include "presentation.inc"

	jmp	steps

	.section .far,"ax"
steps:
	DARKEN	0x4804, 8
	DARKEN	0x4884, 8
	DARKEN	0x2004, 8
	DARKEN	0x4B04, 8
	rts
