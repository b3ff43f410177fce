| Damped drift: x loses 1/64 of its speed, y 1/32.
#include "hinge.h"

	move.l	HG_VEL_X(%a4),%d0
	move.l	%d0,%d1
	asr.l	#6,%d1
	sub.l	%d1,%d0
	move.l	%d0,HG_VEL_X(%a4)
	add.l	%d0,HG_POS_X(%a4)
	move.l	HG_VEL_Y(%a4),%d0
	move.l	%d0,%d1
	asr.l	#5,%d1
	sub.l	%d1,%d0
	move.l	%d0,HG_VEL_Y(%a4)
	add.l	%d0,HG_POS_Y(%a4)
	rts
