| The ground carrier's release (a4): it brakes to 64, and each time its
| timer runs out one type-4 enemy drops from the hatch, sent off toward
| the middle of the screen with the carrier's random value and, the last
| one, its item; once the releases are used up the hatch closes and it
| leaves.
#include "ground_carrier.h"

	jmp	release

	.section .far,"ax"
release:
	cmpi.l	#64,OBJ_VEL_Y(%a4)
	ble.s	1f
	subi.l	#16,OBJ_VEL_Y(%a4)
1:	move.w	GC_TIMER(%a4),%d0
	subq.w	#1,GC_TIMER(%a4)
	cmpi.w	#1,%d0
	bhi	move
	subq.w	#1,GC_RELEASES(%a4)
	bpl.s	2f
	move.l	#GC_LEAVE,OBJ_STATE(%a4)
	clr.b	GC_HATCH(%a4)
	bra	move
2:	move.w	#GC_NEXT_TIMER,GC_TIMER(%a4)
	tst.w	GC_RELEASES(%a4)
	bne.s	3f
	move.w	#GC_LAST_TIMER,GC_TIMER(%a4)
3:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	addi.l	#0xF000,%d1
	move.l	#0x30000,%d2
	moveq	#GC_ENEMY_TYPE,%d3
	moveq	#1,%d4
	jsr	ALLOC_ENEMY_TAIL
	cmpa.w	#0,%a1
	beq.s	move
	tst.w	GC_RELEASES(%a4)
	bne.s	4f
	move.b	GC_ITEM(%a4),GC_ITEM(%a1)
4:	moveq	#7,%d0
	and.w	GC_RELEASED(%a4),%d0
	move.w	%d0,GC_ENEMY_ROW(%a1)
	move.w	GC_RANDOM(%a4),GC_RANDOM(%a1)
	add.w	%d0,%d0
	move.w	(GC_RELEASE_VX,%d0.w),%d1
	ext.l	%d1
	move.w	(GC_RELEASE_VY,%d0.w),%d2
	ext.l	%d2
	move.l	OBJ_POS_X(%a4),%d0
	sub.l	CAMERA_X,%d0
	bmi.s	5f
	neg.l	%d1
	cmpi.l	#0x3FFF,%d0
	ble.s	5f
	subi.l	#16,%d1
5:	cmpi.l	#-0x4000,%d0
	bgt.s	6f
	addi.l	#16,%d1
6:	move.l	%d1,GC_ENEMY_VX(%a1)
	move.l	%d2,GC_ENEMY_VY(%a1)
	addq.w	#1,GC_RELEASED(%a4)
move:	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	jmp	GC_BODY
