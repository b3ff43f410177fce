| Wing piece 3: attached to the boss.
#define PIECE 3
#include "boss_wings.inc"

	WING_ATTACHED
