| Object anchored to layer 2, zoomed frame through the frame table.
#include "ground.inc"

	ANCHORED_EMIT DRAW_ZOOMED_TABLE_FRAME
