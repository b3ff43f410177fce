| Wing piece 0: the spawn of its child.
#define PIECE 0
#include "boss_wings.inc"

	WING_SPAWN
