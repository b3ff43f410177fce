| The last two title blocks moved toward their own colours by 8.
#include "title.h"
#include "palette_steps.inc"

steps:
	TOWARD	0x2484, TITLE_COLOURS_D, 8
	TOWARD	0x0404, TITLE_COLOURS_E, 8, 15
	rts
