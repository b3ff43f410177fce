| Ground object emitter, layer 3, zoomed definition at the caller's zoom.
#include "ground.inc"

	GROUND_EMIT 3, DRAW_ZOOMED_DEFINITION, D4
