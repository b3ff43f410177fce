| Object anchored to layer 2, zoomed frame.
#include "ground.inc"

	ANCHORED_EMIT DRAW_ZOOMED_FRAME
