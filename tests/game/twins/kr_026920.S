| Both levels cleared, the level reset flag set unless already set.
#include "ship.h"

	tst.b	PL_LEVEL_RESET(%a4)
	bmi.s	1f
	st	PL_LEVEL_RESET(%a4)
1:	clr.w	PL_SHOT_LEVEL(%a4)
	clr.w	PL_LASER_LEVEL(%a4)
	rts
