| Wing piece 1: its drift and break-off animation.
#define PIECE 1
#include "boss_wings.inc"

	WING_DRIFT
