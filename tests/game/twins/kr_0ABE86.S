| The first two title blocks moved toward their own colours by 8.
#include "title.h"
#include "palette_steps.inc"

steps:
	TOWARD	0x2384, TITLE_COLOURS_B, 8
	TOWARD	0x2404, TITLE_COLOURS_C, 8
	rts
