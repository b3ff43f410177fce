| Wing piece 2: the spawn of its child.
#define PIECE 2
#include "boss_wings.inc"

	WING_SPAWN
