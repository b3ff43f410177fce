| Ground object emitter, layer 1, zoomed definition at the caller's zoom.
#include "ground.inc"

	GROUND_EMIT 1, DRAW_ZOOMED_DEFINITION, D4
