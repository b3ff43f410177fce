| Steers the velocity toward angle d6.b at speed d2.w (by 5/128 of the
| difference a frame) and moves by it.
#include "charge_gun.inc"
#include "trig.h"

	moveq	#0,%d4
	move.b	%d6,%d4
	add.w	%d4,%d4
	bsr.s	cosine
	asr.w	#8,%d0
	asr.w	#2,%d0
	muls.w	%d2,%d0
	asr.l	#4,%d0
	sub.l	OBJ_VEL_X(%a4),%d0
	move.l	%d0,%d1
	asr.l	#7,%d0
	asr.l	#5,%d1
	add.l	%d1,%d0
	add.l	%d0,OBJ_VEL_X(%a4)
	bsr.s	sine
	asr.w	#8,%d1
	asr.w	#2,%d1
	muls.w	%d2,%d1
	asr.l	#4,%d1
	sub.l	OBJ_VEL_Y(%a4),%d1
	move.l	%d1,%d3
	asr.l	#7,%d3
	move.l	%d1,%d5
	asr.l	#5,%d5
	add.l	%d3,%d5
	add.l	%d5,OBJ_VEL_Y(%a4)
	move.l	OBJ_VEL_X(%a4),%d0
	move.l	OBJ_VEL_Y(%a4),%d1
	add.l	%d0,OBJ_POS_X(%a4)
	add.l	%d1,OBJ_POS_Y(%a4)
	rts

cosine:	lea	COSINE_BYTES,%a0
	move.w	(%a0,%d4.w),%d0
	rts

sine:	lea	SINE_BYTES,%a0
	move.w	(%a0,%d4.w),%d1
	rts
