| The homing flyer's recoil after its shot: it starts with a push along y.
#include "flyer.inc"

	move.l	#HF_RECOIL,FL_STATE(%a4)
	move.l	#384,FL_VEL_Y(%a4)
	move.w	#6,FL_TIMER(%a4)	| the recoil follows at 0x04A870
