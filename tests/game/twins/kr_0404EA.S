| The side fighter leaving: its x velocity eases toward its exit speed, it
| banks and climbs, and takes the flat tick until the screen's edge.
#include "fighter.inc"

	EASE_TO	SF_EXIT_VX(%a4), OBJ_VEL_X, 8
	jsr	SF_BANK_AND_CLIMB
	jsr	SF_TICK_FLAT
	rts
