| The last two title blocks in their own colours.
#include "title.h"
#include "palette_steps.inc"

	jmp	steps

	.section .far,"ax"
steps:
	COLOURS	0x2484, TITLE_COLOURS_D
	COLOURS	0x0404, TITLE_COLOURS_E, 15
	rts
