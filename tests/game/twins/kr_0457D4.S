| Wing piece 3: the delay before its drift.
#define PIECE 3
#include "sound.inc"
#include "boss_wings.inc"

	WING_DELAY
