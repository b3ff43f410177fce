| The hatch enemy's start: its fields, beyond the screen edge moving
| toward negative y, then the rise. A variant other than 0 starts through
| code of its own.
#include "hatch.inc"

	clr.w	HT_COUNT(%a4)
	clr.w	HT_FRAME(%a4)
	clr.w	HT_RUNNING(%a4)
	move.w	#1,HT_SHUT(%a4)
	move.w	#1,HT_SHOT_DONE(%a4)
	move.w	#HT_START_ATTR,HT_ATTR(%a4)
	move.l	#HT_HALF_SIZE,HT_HALF_W(%a4)
	move.l	#HT_HALF_SIZE,HT_HALF_H(%a4)
	move.w	#HT_START_HIT_POINTS,HT_HIT_POINTS(%a4)
	move.w	#0xC000,HT_HEADING(%a4)
	clr.l	HT_VEL_X(%a4)
	move.l	#HT_START_VEL_Y,HT_VEL_Y(%a4)
	clr.l	HT_VEL_Z(%a4)
	move.l	#HT_START_Y,HT_POS_Y(%a4)
	TO_STATE HT_RISE
