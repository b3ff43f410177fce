| Flat effect start: script 0x3BA3C, sprite set 0xC4E94.
#include "effects.inc"

	FLAT_START 0x3BA3C, 0xC4E94
