| Diving enemy draw mode 3, and the visibility and lock step every draw
| mode ends in: off the screen near the players' plane the enemy's locks
| are released and its record freed, else it is offered to the lasers.
#include "pools.h"
#include "dive.h"

	jmp	draw
	.org	DV_VISIBILITY - 0x05BDD4
	jmp	visibility

	.section .far,"ax"
draw:	lea	0xC2842,%a0
	moveq	#0,%d5
	move.w	DV_FRAME_BANK(%a4),%d5
	movem.l	OBJ_POS_X(%a4),%d0-%d2
	moveq	#36,%d3
	jsr	0x02ACE0
	lea	0xC2938,%a0
	movem.l	OBJ_POS_X(%a4),%d0-%d2
	moveq	#36,%d3
	move.b	OBJ_CLASS_WORD(%a4),%d4
	move.w	DV_FRAME_BANK(%a4),%d5
	add.w	%d5,%d5
	move.w	(DV_FRAME_WORDS,%d5.w),%d5
	andi.l	#0xFFFF,%d5
	jsr	0x02A04E
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	move.b	%d4,OBJ_CLASS_WORD(%a4)

visibility:
	cmpi.b	#1,DV_VARIANT(%a4)
	bne.s	.Lother
	move.w	OBJ_SCREEN_X(%a4),%d0
	ext.l	%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	ext.l	%d1
	addi.w	#208,%d0
	cmpi.w	#272,%d1
	bgt.s	.Lleave
	cmpi.w	#416,%d0
	bhi.s	.Lleave
	moveq	#0,%d0
	rts
.Lother:
	cmpi.l	#0x3FFF,OBJ_POS_Z(%a4)
	bgt.s	.Lstay
	move.w	OBJ_SCREEN_X(%a4),%d0
	ext.l	%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	ext.l	%d1
	addi.w	#136,%d0
	cmpi.w	#-223,%d1
	blt.s	.Lleave
	cmpi.w	#272,%d0
	bhi.s	.Lleave
.Lstay:	tst.b	DV_NO_DAMAGE(%a4)
	bne.s	.Lend
	tst.l	OBJ_POS_Z(%a4)
	bne.s	.Ldeep
	jmp	0x030738
.Ldeep:	move.b	OBJ_CLASS_WORD(%a4),%d4
	moveq	#4,%d2
	jmp	0x03058A
.Lend:	moveq	#0,%d0
	rts
.Lleave:
	lea	OBJ_LOCKS(%a4),%a0
	jsr	0x030884
	clr.w	OBJ_TYPE(%a4)
	moveq	#0,%d0
	rts
