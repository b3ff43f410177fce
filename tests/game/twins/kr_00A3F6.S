| Sine: D0 = angle, 1024 per turn.
#include "sine.inc"

	SINE
	rts
