| The hinge's geometry for a new opening o: two joint angles and their
| sines and cosines (>> 4), four part radii, and the parts' offsets along
| the angles (part 0 along angle 2, parts 1..3 along angle 1), each a
| whole number of screen units.
#include "hinge.h"

	move.w	HG_OPEN(%a4),%d0
	cmp.w	HG_OPEN_DONE(%a4),%d0
	bne.s	1f
	rts
1:	move.w	HG_ANGLE_RATES(%a4),%d0
	muls.w	HG_OPEN(%a4),%d0
	addi.l	#52112,%d0
	asr.l	#8,%d0
	lea	HG_ANGLES(%a4),%a1
	bsr.s	joint
	move.w	HG_ANGLE_RATES + 2(%a4),%d1
	ext.l	%d1
	move.w	%d1,%d0
	muls.w	HG_OPEN(%a4),%d0
	addi.l	#60005,%d0
	asr.l	#8,%d0
	lea	HG_ANGLES + 2(%a4),%a1
	bsr.s	joint
	moveq	#10,%d3
	lea	HG_REACH_RATES(%a4),%a1
	lea	HG_PART_OFFSETS(%a4),%a2
	move.w	#3847,%d2
	bsr.s	radius
	move.w	HG_COSINES + 2(%a4),%d4
	move.w	HG_SINES + 2(%a4),%d5
	bsr.s	part
	move.w	HG_COSINES(%a4),%d4
	move.w	HG_SINES(%a4),%d5
	move.w	#4290,%d2
	bsr.s	radius
	bsr.s	part
	move.w	#3235,%d2
	bsr.s	radius
	bsr.s	part
	move.w	#2109,%d2
	bsr.s	radius
	move.w	%d5,%d1
	bra.s	part

| The angle d0.w stored at a1, its sine >> 4 at a1 + 4, its cosine >> 4
| at a1 + 8.
joint:	move.w	%d0,(%a1)
	jsr	HG_SINE
	asr.w	#4,%d0
	move.w	%d0,4(%a1)
	move.w	(%a1),%d0
	jsr	HG_COSINE
	asr.w	#4,%d0
	move.w	%d0,8(%a1)
	rts

| d2 := o x the rate at a1 (a1 moves on) + d2.w, a signed word.
radius:	move.w	%d2,%d6
	move.w	(%a1)+,%d2
	muls.w	HG_OPEN(%a4),%d2
	add.w	%d6,%d2
	ext.l	%d2
	rts

| The offsets of the part at a2 (a2 moves on) from the radius d2.w along
| the cosine d4.w and the sine d5.w.
part:	move.w	%d4,%d0
	muls.w	%d2,%d0
	asr.l	#8,%d0
	asr.l	%d3,%d0
	lsl.l	#8,%d0
	move.l	%d0,(%a2)+
	move.w	%d5,%d0
	muls.w	%d2,%d0
	asr.l	#8,%d0
	asr.l	%d3,%d0
	lsl.l	#8,%d0
	move.l	%d0,(%a2)+
	rts
