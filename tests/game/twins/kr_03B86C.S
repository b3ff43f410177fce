| Plain motion: the position moved by the velocity; d0 = vel_z.
#include "pools.h"

	move.l	OBJ_VEL_X(%a4),%d0
	add.l	%d0,OBJ_POS_X(%a4)
	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	move.l	OBJ_VEL_Z(%a4),%d0
	add.l	%d0,OBJ_POS_Z(%a4)
	rts
