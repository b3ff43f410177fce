| Flat effect start: script 0x3BA83, sprite set 0xC4D08.
#include "effects.inc"

	FLAT_START 0x3BA83, 0xC4D08
