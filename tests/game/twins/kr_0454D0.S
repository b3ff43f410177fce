| Wing piece 1: attached to the boss.
#define PIECE 1
#include "boss_wings.inc"

	WING_ATTACHED
