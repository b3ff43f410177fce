| The first two title blocks in their own colours.
#include "title.h"
#include "palette_steps.inc"

	jmp	steps

	.section .far,"ax"
steps:
	COLOURS	0x2384, TITLE_COLOURS_B
	COLOURS	0x2404, TITLE_COLOURS_C
	rts
