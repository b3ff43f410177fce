| While the screen waits for a button, its first block darkens by 16;
| otherwise d0.w is left holding the state.
#include "presentation.inc"

steps:
	move.w	SCREEN_STATE(%a2),%d0
	bne.s	1f
	DARKEN	0x4804, 16
1:
	rts
