| Wing piece 0: the start.
#define PIECE 0
#include "boss_wings.inc"

	WING_START
