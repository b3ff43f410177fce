| Arm geometry of the arm-carrying enemy (a4): elbow and hand from the
| shoulder by the two segments' lengths, elevations and azimuths; then
| the links to the parts no longer wanted (all after too many losses)
| are let go, and the anchor with them when just one part is left wanted.
#include "arm_enemy.h"
#include "trig.h"

	move.w	AE_UPPER_LEN(%a4),%d5
	move.b	AE_UPPER_EL(%a4),%d6
	bsr	segment
	move.l	%d7,AE_ELBOW_Z(%a4)
	move.b	AE_UPPER_AZ(%a4),%d0
	move.b	%d0,%d1
	bsr	cosine
	muls.w	%d2,%d0
	bsr	down14
	subi.l	#-AE_SHOULDER_X,%d0
	move.l	%d0,AE_ELBOW_X(%a4)
	move.b	AE_UPPER_AZ(%a4),%d0
	move.b	%d0,%d1
	bsr	sine
	muls.w	%d2,%d0
	bsr	down14
	addi.l	#AE_SHOULDER_Y,%d0
	move.l	%d0,AE_ELBOW_Y(%a4)

	move.w	AE_FORE_LEN(%a4),%d5
	move.b	AE_FORE_EL(%a4),%d6
	bsr	segment
	add.l	AE_ELBOW_Z(%a4),%d7
	move.l	%d7,AE_HAND_Z(%a4)
	move.b	AE_FORE_AZ(%a4),%d0
	move.b	%d0,%d1
	bsr	cosine
	muls.w	%d2,%d0
	bsr	down14
	add.l	AE_ELBOW_X(%a4),%d0
	move.l	%d0,AE_HAND_X(%a4)
	move.b	AE_FORE_AZ(%a4),%d0
	move.b	%d0,%d1
	bsr	sine
	muls.w	%d2,%d0
	bsr	down14
	add.l	AE_ELBOW_Y(%a4),%d0
	move.l	%d0,AE_HAND_Y(%a4)

	| Links: a part is let go when it is no longer wanted or when the
	| losses are past bearing.
	moveq	#0,%d3
	lea	AE_LINKS(%a4),%a2
1:	cmpi.w	#AE_LOSSES_MOST,AE_LOSSES(%a4)
	bgt.s	2f
	btst	%d3,AE_PART_FLAGS(%a4)
	bne.s	3f
2:	tst.l	(%a2)
	bmi.s	3f
	movea.l	(%a2),%a1
	move.b	#1,AE_PART_RELEASE(%a1)
	move.l	#-1,(%a2)
3:	addq.l	#4,%a2
	addq.w	#1,%d3
	cmpi.w	#4,%d3
	blt.s	1b

	tst.l	AE_ANCHOR(%a4)
	bmi.s	9f
	cmpi.w	#AE_LOSSES_MOST,AE_LOSSES(%a4)
	bgt.s	4f
	move.w	AE_FLAGS_WORD(%a4),%d0
	andi.w	#0xFF0F,%d0
	moveq	#15,%d3
	and.b	AE_PART_FLAGS(%a4),%d3
	beq.s	9f
	move.w	%d3,%d4
	subq.w	#1,%d4
	and.w	%d3,%d4
	bne.s	9f
4:	movea.l	AE_ANCHOR(%a4),%a1
	cmpi.w	#AE_ANCHOR_TYPE,OBJ_TYPE(%a1)
	bne.s	5f
	move.b	#1,AE_PART_RELEASE(%a1)
5:	move.l	#-1,AE_ANCHOR(%a4)
9:	rts

| One segment's height (d7) and horizontal reach (d2) from its length
| (d5.w) and elevation byte (d6).
segment:
	move.b	%d6,%d0
	move.b	%d0,%d1
	bsr	sine
	muls.w	%d5,%d0
	asr.l	#6,%d0
	move.l	%d0,%d7
	move.b	%d6,%d0
	move.b	%d0,%d1
	bsr	cosine
	muls.w	%d5,%d0
	asr.l	#6,%d0
	move.l	%d0,%d2
	rts

sine:	lea	SINE_BYTES,%a0
	bra.s	look
cosine:	lea	COSINE_BYTES,%a0
look:	andi.w	#0xFF,%d0
	add.w	%d0,%d0
	move.w	(%a0,%d0.w),%d0
	rts

down14:	asr.l	#8,%d0
	asr.l	#6,%d0
	rts
