| Ground object emitter, layer 1, zoomed definition.
#include "ground.inc"

	GROUND_EMIT 1, DRAW_ZOOMED_DEFINITION, TABLE
