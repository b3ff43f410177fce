| The ground carrier's approach (a4): down by its speed; once it has been
| on screen, the descent from the next frame.
#include "ground_carrier.h"

	jmp	approach

	.section .far,"ax"
approach:
	tst.b	GC_SEEN(%a4)
	beq.s	1f
	move.l	#GC_DESCENT,OBJ_STATE(%a4)
1:	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	jmp	GC_BODY
