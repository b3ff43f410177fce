| The last two title blocks in their own colours.
#include "title.h"
#include "palette_steps.inc"

steps:
	COLOURS	0x2484, TITLE_COLOURS_D
	COLOURS	0x0404, TITLE_COLOURS_E, 15
	rts
