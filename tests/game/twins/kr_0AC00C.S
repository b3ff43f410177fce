| All five title blocks in the first table's colours.
#include "title.h"
#include "palette_steps.inc"

steps:
	COLOURS	0x2304, TITLE_COLOURS_A
	COLOURS	0x2384, TITLE_COLOURS_A
	COLOURS	0x2404, TITLE_COLOURS_A
	COLOURS	0x2484, TITLE_COLOURS_A
	COLOURS	0x0404, TITLE_COLOURS_A, 15
	rts
