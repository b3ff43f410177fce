| Wing piece 3: the start.
#define PIECE 3
#include "boss_wings.inc"

	WING_START
