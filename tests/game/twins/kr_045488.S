| Wing piece 1: the start.
#define PIECE 1
#include "boss_wings.inc"

	WING_START
