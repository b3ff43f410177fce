| The screen's colour blocks.
#include "presentation.inc"

	jmp	steps

	.section .far,"ax"
steps:
	COLOURS	0x0404, SCREEN_COLOURS_E, 15
	COLOURS	0x4804, SCREEN_COLOURS_A
	COLOURS	0x4884, SCREEN_COLOURS_D
	COLOURS	0x2004, SCREEN_COLOURS_D
	COLOURS	0x2084, SCREEN_COLOURS_C
	rts
