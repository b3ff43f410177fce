| The beam's points against the players (a4): its place, then each whole
| step along it, then the part step at its tip, each point taken to whole
| pixels.
#include "children.h"

	jmp	points

	.section .far,"ax"
points:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	jsr	POINT_HIT
	move.w	BM_STEPS(%a4),%d7
	bmi.s	9f
	clr.l	BM_CURSOR_X(%a4)
	clr.l	BM_CURSOR_Y(%a4)
1:	move.l	BM_STEP_X(%a4),%d0
	add.l	%d0,BM_CURSOR_X(%a4)
	move.l	BM_STEP_Y(%a4),%d0
	add.l	%d0,BM_CURSOR_Y(%a4)
	move.l	BM_CURSOR_X(%a4),%d0
	move.l	BM_CURSOR_Y(%a4),%d1
	bsr.s	test
	dbf	%d7,1b
	tst.w	BM_HAS_REST(%a4)
	beq.s	9f
	move.l	BM_REST_X(%a4),%d0
	add.l	BM_CURSOR_X(%a4),%d0
	move.l	BM_REST_Y(%a4),%d1
	add.l	BM_CURSOR_Y(%a4),%d1
	bsr.s	test
9:	rts

| The point (d0, d1) from the beam's place, in whole pixels.
test:	andi.w	#0xFF00,%d0
	add.l	OBJ_POS_X(%a4),%d0
	andi.w	#0xFF00,%d1
	add.l	OBJ_POS_Y(%a4),%d1
	jmp	POINT_HIT
