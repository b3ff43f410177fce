| The screen's first colour block alone.
#include "presentation.inc"

	jmp	steps

	.section .far,"ax"
steps:
	COLOURS	0x4804, SCREEN_COLOURS_A
	rts
