| Ground object emitter, layer 2, zoomed frame.
#include "ground.inc"

	GROUND_EMIT 2, DRAW_ZOOMED_FRAME, TABLE
