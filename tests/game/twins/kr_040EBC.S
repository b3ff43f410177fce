| The ground carrier's descent (a4): down by its speed until it is low
| enough, then the hatch opens and the release begins at once.
#include "ground_carrier.h"

	jmp	descent

	.section .far,"ax"
descent:
	cmpi.l	#GC_OPEN_Y,OBJ_POS_Y(%a4)
	blt.s	1f
	st	GC_HATCH(%a4)
	move.l	#GC_RELEASE,OBJ_STATE(%a4)
	jmp	GC_RELEASE
1:	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	jmp	GC_BODY
