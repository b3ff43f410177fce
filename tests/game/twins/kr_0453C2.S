| Wing piece 0: the delay before its drift.
#define PIECE 0
#include "sound.inc"
#include "boss_wings.inc"

	WING_DELAY
