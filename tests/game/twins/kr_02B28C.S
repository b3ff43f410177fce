| Ground object emitter, layer 3, zoomed frame.
#include "ground.inc"

	GROUND_EMIT 3, DRAW_ZOOMED_FRAME, TABLE, zero=1, far=1
