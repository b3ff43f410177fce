| Ground gun vehicle waiting: it stays, drawn only, until a laser 0-3 of
| either player locks on it or the scroll brings it up to screen y 88;
| then it starts its script in the same frame.
#include "gun_vehicle.h"

	move.l	OBJ_LOCKS(%a4),%d0
	andi.l	#0x0F000F00,%d0
	bne.s	1f
	cmpi.w	#88,OBJ_SCREEN_Y(%a4)
	ble.s	1f
	jmp	GV_PROJECT_TWIN
1:	jmp	GV_SCRIPTED_TWIN
