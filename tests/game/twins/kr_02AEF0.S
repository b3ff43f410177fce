| Ground object emitter, layer 1, zoomed frame through the frame table.
#include "ground.inc"

	GROUND_EMIT 1, DRAW_ZOOMED_TABLE_FRAME, TABLE
