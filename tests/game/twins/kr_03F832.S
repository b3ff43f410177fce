| The timed generator's run: one gun flyer at x = 0 on the generator's row,
| which holds against the scroll, flying along a heading from the table;
| the run after the last child frees the generator.
#include "generators.h"

	subq.w	#1,GEN_COUNT(%a4)
	bpl.s	1f
	clr.w	OBJ_TYPE(%a4)
	rts
1:	move.l	CAMERA_Y,%d0		| the scroll since the last run, times 11/8
	sub.l	GEN_ANCHOR_Y(%a4),%d0
	move.l	%d0,%d1
	asr.l	#2,%d1
	add.l	%d0,%d1
	asr.l	#3,%d0
	add.l	%d0,%d1
	sub.l	%d1,OBJ_POS_Y(%a4)
	move.l	CAMERA_Y,GEN_ANCHOR_Y(%a4)
	move.w	GEN_RNG_WORD,%d0
	add.w	GEN_COUNT(%a4),%d0
	andi.w	#7,%d0
	btst	#0,GEN_VARIANT+1(%a4)
	beq.s	2f
	addq.w	#8,%d0
2:	moveq	#0,%d1
	move.b	(GEN_HEADINGS+1,%d0.w*2),%d1
	move.w	(COSINE_BYTES,%d1.w*2),%d0
	ext.l	%d0
	move.l	%d0,%d2
	asr.l	#7,%d0
	asr.l	#8,%d2
	add.l	%d2,%d0
	move.l	%d0,OBJ_VEL_X(%a4)
	move.w	(SINE_BYTES,%d1.w*2),%d0
	ext.l	%d0
	move.l	%d0,%d2
	asr.l	#5,%d0
	asr.l	#6,%d2
	add.l	%d2,%d0
	move.l	%d0,OBJ_VEL_Y(%a4)
	move.l	%d0,GEN_CHILD_VY(%a4)
	clr.l	GEN_CHILD_X(%a4)
	move.l	GEN_CHILD_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	#0x10000,%d2
	moveq	#TYPE_GUN_FLYER,%d3
	moveq	#0,%d4
	jsr	ALLOC_ENEMY_TAIL
	move.l	%a1,%d0
	beq.s	4f
	tst.w	GEN_COUNT(%a4)
	bne.s	3f
	move.b	GEN_ITEM(%a4),OBJ_SPAWN_PARAM(%a1)
3:	move.l	CAMERA_Y,CHILD_START_ROW(%a1)
	move.w	GEN_CHILD_PHASE(%a4),CHILD_PHASE(%a1)
	move.b	GEN_CHILD_SIDE(%a4),CHILD_SIDE(%a1)
	move.w	OBJ_HEADING(%a4),OBJ_HEADING(%a1)
	move.w	OBJ_HEADING(%a4),CHILD_GUN_ANGLE(%a1)
	move.l	OBJ_VEL_X(%a4),OBJ_VEL_X(%a1)
	move.l	OBJ_VEL_Y(%a4),OBJ_VEL_Y(%a1)
	clr.l	OBJ_VEL_Z(%a4)
4:	move.w	GEN_INTERVAL(%a4),OBJ_SPAWN_WORD(%a4)
	move.l	#GEN_TIMED_RUN,OBJ_STATE(%a4)
	rts
