| Wing piece 1: the delay before its drift.
#define PIECE 1
#include "sound.inc"
#include "boss_wings.inc"

	WING_DELAY
