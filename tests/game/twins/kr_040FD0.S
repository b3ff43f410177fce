| The ground carrier's leave (a4): faster by 8 a frame up to 512, then the
| body it falls into. The body (0x040FE6), at the end of every state: the
| lasers' damage, the hit flash, its sprite in depth by the hatch, and,
| once on screen, the lock test; off screen after having been on it, the
| locks are released and the record freed.
#include "ground_carrier.h"

	cmpi.l	#512,OBJ_VEL_Y(%a4)
	bge.s	1f
	addq.l	#8,OBJ_VEL_Y(%a4)
1:	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,OBJ_POS_Y(%a4)

	.org	GC_BODY - GC_LEAVE
	lea	GC_LOCK_AREA(%a4),%a0
	jsr	LASER_DAMAGE
	move.w	%d1,%d0
	andi.w	#DAMAGE_AMOUNT,%d0
	beq.s	2f
	sub.w	%d0,GC_HIT_POINTS(%a4)
	bmi	destroyed
	tst.w	OBJ_HIT_FLASH(%a4)
	bpl.s	2f
	move.w	#1,OBJ_HIT_FLASH(%a4)
2:	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	tst.w	OBJ_HIT_FLASH(%a4)
	bmi.s	3f
	subq.w	#1,OBJ_HIT_FLASH(%a4)
	bmi.s	3f
	moveq	#2,%d3
3:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	moveq	#0,%d4
	moveq	#0,%d5
	tst.b	GC_HATCH(%a4)
	bne.s	5f
	lea	GC_CLOSED_SET,%a0
	tst.b	GC_OTHER_SETS(%a4)
	beq.s	4f
	lea	GC_CLOSED_OTHER,%a0
4:	jsr	DEPTH_DEFINITION
	bra.s	7f
5:	lea	GC_OPEN_SET,%a0
	tst.b	GC_OTHER_SETS(%a4)
	beq.s	6f
	lea	GC_OPEN_OTHER,%a0
6:	jsr	DEPTH_GROUP
7:	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	move.b	%d4,GC_ZOOM(%a4)
	move.w	%d1,%d6
	addi.w	#960,%d6
	cmpi.w	#1920,%d6
	bhi.s	off
	cmpi.w	#-240,%d0
	blt.s	off
	cmpi.w	#240,%d0
	bgt.s	off
	st	GC_SEEN(%a4)
	subi.w	#24,%d1
	move.l	#0x00DF0004,%d2
	moveq	#4,%d3
	move.l	OBJ_POS_X(%a4),%d5
	move.l	OBJ_POS_Y(%a4),%d6
	subi.l	#0x6000,%d6
	move.l	OBJ_POS_Z(%a4),%d7
	lea	GC_LOCK_AREA(%a4),%a0
	jmp	LOCK_TEST
off:	tst.b	GC_SEEN(%a4)
	beq.s	8f
	lea	GC_LOCK_AREA(%a4),%a0
	jsr	LOCK_RELEASE
	clr.w	OBJ_TYPE(%a4)
8:	rts

| Destroyed by the lasers: the interpreter's (never reached by a case).
destroyed:
	illegal
