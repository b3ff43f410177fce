| Depth effect start with plain motion: script 0x3BA83, sprite set 0xC4F24.
#include "effects.inc"

	DEPTH_START 0x3BA83, 0xC4F24, PLAIN_MOTION
