| Ground gun vehicle approach: it fires from where it stands until the
| nearer player comes within 56 of it across and 40 to 144 above it, then
| starts its script in the same frame.
#include "gun_vehicle.h"

	move.w	OBJ_SCREEN_X(%a4),%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	jsr	0x04B4F6
	move.w	OBJ_SCREEN_X(%a4),%d0
	sub.w	OBJ_SCREEN_X(%a1),%d0
	addi.w	#56,%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	cmpi.w	#112,%d0
	bhi.s	1f
	subi.w	#40,%d1
	sub.w	OBJ_SCREEN_Y(%a1),%d1
	cmpi.w	#104,%d1
	bhi.s	1f
	jmp	GV_SCRIPTED_TWIN
1:	jmp	GV_GUN
