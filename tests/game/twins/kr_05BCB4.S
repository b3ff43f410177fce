| Diving enemy draw mode 0: the heading's sprite of 16, deep in the depth
| list or flat and unscaled on the players' plane.
#include "pools.h"
#include "dive.h"

	jmp	draw

	.section .far,"ax"
draw:	moveq	#0,%d5
	move.b	OBJ_HEADING(%a4),%d5
	addq.w	#8,%d5
	lsr.w	#4,%d5
	andi.w	#15,%d5
	lea	0xC27E2,%a0
	movem.l	OBJ_POS_X(%a4),%d0-%d2
	tst.l	%d2
	beq.s	.Lflat
	jsr	0x029BD8
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	move.b	%d4,OBJ_CLASS_WORD(%a4)
	jmp	DV_VISIBILITY
.Lflat:	jsr	0x02DB44
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	clr.b	OBJ_CLASS_WORD(%a4)
	jmp	DV_VISIBILITY
