| Wing piece 2: attached to the boss.
#define PIECE 2
#include "boss_wings.inc"

	WING_ATTACHED
