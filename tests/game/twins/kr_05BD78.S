| Diving enemy draw mode 2: the frame's sprite on layer 0 and again in the
| depth list (flat on the players' plane).
#include "pools.h"
#include "dive.h"

	jmp	draw

	.section .far,"ax"
draw:	moveq	#0,%d5
	move.b	DV_FRAME(%a4),%d5
	lea	0xC2842,%a0
	tst.b	DV_FRAME_BANK(%a4)
	beq.s	.Lbank
	lea	0xC28A2,%a0
.Lbank:	move.w	%d3,%d6
	movem.l	OBJ_POS_X(%a4),%d0-%d2
	jsr	0x02ACE0
	move.w	%d6,%d3
	movem.l	OBJ_POS_X(%a4),%d0-%d2
	tst.l	%d2
	beq.s	.Lflat
	jsr	0x029BD8
	bra.s	.Lplaced
.Lflat:	jsr	0x02DB44
.Lplaced:
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	move.b	%d4,OBJ_CLASS_WORD(%a4)
	jmp	DV_VISIBILITY
