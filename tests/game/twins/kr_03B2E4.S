| Flat effect start: script 0x3BA5E, sprite set 0xC4ED6.
#include "effects.inc"

	FLAT_START 0x3BA5E, 0xC4ED6
