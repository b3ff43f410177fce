| The last two title blocks moved toward their own colours by 4.
#include "title.h"
#include "palette_steps.inc"

steps:
	TOWARD	0x2484, TITLE_COLOURS_D, 4
	TOWARD	0x0404, TITLE_COLOURS_E, 4, 15
	rts
