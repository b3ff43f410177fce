| Ground object emitter, layer 0, zoomed frame.
#include "ground.inc"

	GROUND_EMIT 0, DRAW_ZOOMED_FRAME, TABLE, far=1
