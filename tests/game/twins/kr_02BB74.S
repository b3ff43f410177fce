| Object anchored to layer 2, zoomed definition.
#include "ground.inc"

	ANCHORED_EMIT DRAW_ZOOMED_DEFINITION
