| Wing piece 2: the start.
#define PIECE 2
#include "boss_wings.inc"

	WING_START
