| Object anchored to layer 2, zoomed group.
#include "ground.inc"

	ANCHORED_EMIT DRAW_ZOOMED_GROUP
