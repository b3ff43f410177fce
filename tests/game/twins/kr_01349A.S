| The default layer control words.

#include "tests/game/twins/stage.h"

	move.w	#0x0055,CONTROL_D4
	clr.w	CONTROL_D6
	move.w	#0x7000,CONTROL_D8
	clr.w	CONTROL_DA
	move.w	#0x700F,CONTROL_DC
	move.w	#0x0300,CONTROL_DE
	move.w	#0x3579,CONTROL_E0
	move.w	#0x7002,CONTROL_E2
	move.w	#0x7004,CONTROL_E4
	move.w	#0x7006,CONTROL_E6
	move.w	#0x7008,CONTROL_E8
	rts
