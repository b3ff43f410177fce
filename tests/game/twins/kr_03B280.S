| Flat effect start: script 0x3BA15, sprite set 0xC4D8C.
#include "effects.inc"

	FLAT_START 0x3BA15, 0xC4D8C
