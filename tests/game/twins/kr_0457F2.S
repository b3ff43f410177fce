| Wing piece 3: its drift and break-off animation.
#define PIECE 3
#include "boss_wings.inc"

	WING_DRIFT
