| Wing piece 2: its drift and break-off animation.
#define PIECE 2
#include "boss_wings.inc"

	WING_DRIFT
