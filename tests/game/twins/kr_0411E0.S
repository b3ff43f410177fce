| A wreck piece of the ground carrier (a4): it lives out its frames
| falling back and drifting sideways, drawn with the carrier's open or
| other closed sprites.
#include "ground_carrier.h"

	move.w	#GC_COLOUR,OBJ_SPRITE_ATTR(%a4)
	move.w	GC_WRECK_LIFE(%a4),%d0
	subq.w	#1,GC_WRECK_LIFE(%a4)
	cmpi.w	#2,%d0
	bcc.s	1f
	clr.w	OBJ_TYPE(%a4)
	rts
1:	subi.l	#12,OBJ_VEL_Y(%a4)
	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	move.l	#192,%d0
	tst.b	GC_WRECK_SIDE(%a4)
	beq.s	2f
	neg.l	%d0
2:	add.l	%d0,OBJ_POS_X(%a4)
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	moveq	#GC_COLOUR,%d3
	moveq	#0,%d4
	lea	GC_CLOSED_OTHER,%a0
	tst.b	GC_HATCH(%a4)
	beq.s	3f
	lea	GC_OPEN_OTHER,%a0
3:	jmp	DEPTH_GROUP
