| The timed generator's start: the children's heading, phase and side by
| its variant, its count and interval, then its first run.
#include "generators.h"

	move.l	CAMERA_Y,GEN_ANCHOR_Y(%a4)
	tst.b	GEN_MODE_BYTE(%a4)
	bne.s	1f
	move.w	#0xC000,OBJ_HEADING(%a4)
	move.w	#0x8000,GEN_CHILD_PHASE(%a4)
	st	GEN_CHILD_SIDE(%a4)
	bra.s	2f
1:	move.w	#0x4000,OBJ_HEADING(%a4)
	clr.w	GEN_CHILD_PHASE(%a4)
	clr.b	GEN_CHILD_SIDE(%a4)
2:	moveq	#0,%d0
	move.b	GEN_CHILDREN(%a4),%d0
	move.w	%d0,GEN_COUNT(%a4)
	move.b	GEN_WAIT(%a4),%d0
	move.w	%d0,GEN_INTERVAL(%a4)
	move.b	GEN_MODE_BYTE(%a4),%d0
	move.w	%d0,GEN_VARIANT(%a4)
	jmp	GEN_TIMED_RUN
