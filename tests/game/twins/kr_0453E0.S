| Wing piece 0: its drift and break-off animation.
#define PIECE 0
#include "boss_wings.inc"

	WING_DRIFT
