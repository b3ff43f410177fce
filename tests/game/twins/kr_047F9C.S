| Curved beam frame: carried by the ground scroll, aimed at its target,
| bent so that its fixed length fits the distance (straight once the
| target lies as far as the beam is long), queued in the depth list as a
| group entry drawn by 0x048018.
#include "beam.h"

	jmp	frame			| the drawing routine follows at 0x048018

	.section .far,"ax"
frame:	move.l	GROUND_SCROLL_DY,%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	movea.l	BEAM_TARGET(%a4),%a0
	move.l	(%a0),%d0
	sub.l	OBJ_POS_X(%a4),%d0
	move.l	4(%a0),%d1
	sub.l	OBJ_POS_Y(%a4),%d1
	jsr	VECTOR_ANGLE
	move.w	%d0,BEAM_AIM(%a4)
	move.l	%d1,BEAM_DISTANCE(%a4)
	move.l	%d1,%d0
	move.l	BEAM_LENGTH(%a4),%d1
	jsr	BEAM_RATIO
	mulu.w	BEAM_BEND(%a4),%d0	| the first segment's offset
	add.l	%d0,%d0
	swap	%d0
	move.w	%d0,BEAM_OFFSET(%a4)
	add.w	%d0,%d0			| the step: what the turn leaves, shared
	ext.l	%d0
	move.l	BEAM_TURN(%a4),%d1
	sub.l	%d0,%d1
	move.w	BEAM_SEGMENTS(%a4),%d0
	subq.w	#1,%d0
	beq.s	1f
	divu.w	%d0,%d1
1:	subi.w	#8192,%d1
	andi.w	#0x3FFF,%d1
	move.w	%d1,BEAM_STEP(%a4)
	tst.w	BEAM_MIRROR(%a4)
	beq.s	2f
	neg.w	BEAM_OFFSET(%a4)
	neg.w	BEAM_STEP(%a4)
2:	move.w	BEAM_DIVISOR(%a4),%d0
	move.w	BEAM_STEP(%a4),%d1
	lea	BEAM_DRAW,%a0
	jmp	DEPTH_GROUP_ENTRY
