| Wing piece 0: attached to the boss.
#define PIECE 0
#include "boss_wings.inc"

	WING_ATTACHED
