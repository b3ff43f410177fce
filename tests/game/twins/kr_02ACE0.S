| Ground object emitter, layer 0, zoomed frame through the frame table.
#include "ground.inc"

	GROUND_EMIT 0, DRAW_ZOOMED_TABLE_FRAME, TABLE, far=1
