| While the screen waits for a button: two blocks move toward their
| colours by 4 and a third darkens by 4.
#include "presentation.inc"

steps:
	tst.w	SCREEN_STATE(%a2)
	bne.s	1f
	TOWARD	0x4884, SCREEN_COLOURS_B, 4
	TOWARD	0x2004, SCREEN_COLOURS_B, 4
	DARKEN	0x2084, 4
1:
	rts
