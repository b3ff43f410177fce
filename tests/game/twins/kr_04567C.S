| Wing piece 2: the delay before its drift.
#define PIECE 2
#include "sound.inc"
#include "boss_wings.inc"

	WING_DELAY
