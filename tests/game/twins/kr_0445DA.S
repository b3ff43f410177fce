| Boss movement, constant: x, y moved by vx, vy; d0, d1 := vx, vy.
#include "boss.h"

	movem.l	OBJ_VEL_X(%a4),%d0-%d1
	add.l	%d0,OBJ_POS_X(%a4)
	add.l	%d1,OBJ_POS_Y(%a4)
	rts
