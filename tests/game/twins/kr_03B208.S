| Flat effect start: script 0x3BA87, sprite set 0xC4E94.
#include "effects.inc"

	FLAT_START 0x3BA87, 0xC4E94
