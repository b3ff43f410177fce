| Wing piece 1: the spawn of its child.
#define PIECE 1
#include "boss_wings.inc"

	WING_SPAWN
