| Ground object emitter, layer 0, zoomed definition at the caller's zoom.
#include "ground.inc"

	GROUND_EMIT 0, DRAW_ZOOMED_DEFINITION, D4
