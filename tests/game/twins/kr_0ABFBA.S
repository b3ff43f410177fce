| Four title blocks moved toward the first table by 4.
#include "title.h"
#include "palette_steps.inc"

steps:
	TOWARD	0x2384, TITLE_COLOURS_A, 4
	TOWARD	0x2404, TITLE_COLOURS_A, 4
	TOWARD	0x2484, TITLE_COLOURS_A, 4
	TOWARD	0x0404, TITLE_COLOURS_A, 4, 15
	rts
