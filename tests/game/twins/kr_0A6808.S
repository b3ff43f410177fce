| The screen's first colour block alone.
#include "presentation.inc"

steps:
	COLOURS	0x4804, SCREEN_COLOURS_A
	rts
