| Depth effect start with plain motion: script 0x3B99C, sprite set 0xC4CCC.
#include "effects.inc"

	DEPTH_START 0x3B99C, 0xC4CCC, PLAIN_MOTION
