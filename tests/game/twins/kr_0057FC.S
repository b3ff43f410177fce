| The fade word (the forced one while forced) with each field raised by the
| level d2.w.

#include "fade.inc"

	FADE_WORD %d0
	RAISE_FIELDS %d0, %d2, %d1, %d3
	rts
