| Depth effect start with plain motion: script 0x3B9F1, sprite set 0xC4D8C.
#include "effects.inc"

	DEPTH_START 0x3B9F1, 0xC4D8C, PLAIN_MOTION
