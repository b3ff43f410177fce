| Ground object emitter, layer 3, zoomed frame through the frame table: the flyers' shadows.
#include "ground.inc"

	GROUND_EMIT 3, DRAW_ZOOMED_TABLE_FRAME, TABLE, zero=1, far=1
