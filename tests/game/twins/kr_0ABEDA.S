| The first two title blocks in their own colours.
#include "title.h"
#include "palette_steps.inc"

steps:
	COLOURS	0x2384, TITLE_COLOURS_B
	COLOURS	0x2404, TITLE_COLOURS_C
	rts
