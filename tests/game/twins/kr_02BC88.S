| Object anchored to layer 2, zoomed frame through the frame table.
#include "ground.inc"

	ANCHORED_EMIT DRAW_TABLE_FRAME
