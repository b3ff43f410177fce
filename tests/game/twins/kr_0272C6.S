| The extend check on its own: d0 the player's score.
#include "ship.inc"

	EXTEND_CHECK
	rts
