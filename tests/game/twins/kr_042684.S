| The beam (a4). Attached: its anchor and place follow the parent (which,
| once gone, lets it go after this frame), a held beam only follows, and
| the tip grows by the velocity while it stays in bounds. Released: it
| flies on, and once out of bounds stops its two sounds and is gone. Then
| its length, the whole steps of it less one and the part step left over
| along the heading.
#include "children.inc"
#include "trig.h"

#define DISTANCE 0x00B7B6

	jmp	beam

	.section .far,"ax"
beam:	tst.w	BM_ATTACHED(%a4)
	beq	released
	tst.b	SPAWN_ATTACHED(%a4)
	beq	1f
	movea.l	BM_PARENT(%a4),%a0
	move.l	OBJ_POS_X(%a0),%d0
	add.l	BM_OFFSET_X(%a4),%d0
	move.l	%d0,BM_ANCHOR_X(%a4)
	move.l	OBJ_POS_Y(%a0),%d1
	add.l	BM_OFFSET_Y(%a4),%d1
	move.l	%d1,BM_ANCHOR_Y(%a4)
	add.l	BM_ANCHOR_OFFSET_X(%a4),%d0
	move.l	%d0,OBJ_POS_X(%a4)
	add.l	BM_ANCHOR_OFFSET_Y(%a4),%d1
	move.l	%d1,OBJ_POS_Y(%a4)
	tst.w	OBJ_TYPE(%a0)
	bne	1f
	clr.w	BM_ATTACHED(%a4)
1:	tst.w	BM_HOLD(%a4)
	beq	2f
	move.b	PLAYERS_IN_PLAY,%d0
	andi.b	#3,%d0
	bne	3f
	clr.w	BM_ATTACHED(%a4)
3:	rts
2:	move.l	OBJ_POS_X(%a4),%d0
	add.l	BM_REACH_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	add.l	BM_REACH_Y(%a4),%d1
	IN_BOUNDS %d0, %d1, length
	move.l	OBJ_VEL_X(%a4),%d0
	add.l	%d0,BM_REACH_X(%a4)
	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,BM_REACH_Y(%a4)
	bra	length

released:
	move.l	OBJ_VEL_X(%a4),%d0
	add.l	OBJ_POS_X(%a4),%d0
	move.l	%d0,OBJ_POS_X(%a4)
	move.l	OBJ_VEL_Y(%a4),%d1
	add.l	OBJ_POS_Y(%a4),%d1
	move.l	%d1,OBJ_POS_Y(%a4)
	IN_BOUNDS %d0, %d1, gone

length:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	%d0,%d2
	add.l	BM_REACH_X(%a4),%d2
	move.l	%d1,%d3
	add.l	BM_REACH_Y(%a4),%d3
	jsr	DISTANCE
	move.w	%d1,BM_LENGTH(%a4)
	ext.l	%d1
	lsl.l	#4,%d1
	divs.w	#BM_STEP_UNITS,%d1
	move.w	%d1,%d0
	subq.w	#1,%d0
	move.w	%d0,BM_STEPS(%a4)
	clr.l	BM_REST_X(%a4)
	clr.l	BM_REST_Y(%a4)
	clr.w	BM_HAS_REST(%a4)
	swap	%d1
	asr.w	#4,%d1
	beq	4f
	move.w	#1,BM_HAS_REST(%a4)
	moveq	#0,%d0
	move.b	BM_HEADING(%a4),%d0
	add.w	%d0,%d0
	move.w	(COSINE_BYTES,%d0.w),%d2
	muls.w	%d1,%d2
	asr.l	#6,%d2
	move.l	%d2,BM_REST_X(%a4)
	move.w	(SINE_BYTES,%d0.w),%d2
	muls.w	%d1,%d2
	asr.l	#6,%d2
	move.l	%d2,BM_REST_Y(%a4)
4:	rts

gone:	move.w	#BM_HUM,-(%sp)
	jsr	STOP_SOUND
	move.w	#BM_BUZZ,(%sp)
	jsr	STOP_SOUND
	addq.l	#2,%sp
	clr.w	OBJ_TYPE(%a4)
	rts
