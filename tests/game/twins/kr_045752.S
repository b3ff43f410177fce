| Wing piece 3: the spawn of its child.
#define PIECE 3
#include "boss_wings.inc"

	WING_SPAWN
