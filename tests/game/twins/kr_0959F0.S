| Aim at the nearer player: one of 32 directions toward it, turned by a
| random -6..3 (within 56: -4..1), and the travel speed along it.
#include "reach.h"

	jsr	RC_NEARER
	move.l	%a1,RC_TARGET(%a4)
	move.l	RC_POS_X(%a4),%d0
	move.l	RC_POS_Y(%a4),%d1
	move.l	RC_POS_X(%a1),%d2
	move.l	RC_POS_Y(%a1),%d3
	jsr	RC_DIRECTION
	addq.b	#4,%d0
	lsr.b	#3,%d0
	move.l	RC_RNG,%d2
	andi.l	#0xFFF,%d2
	moveq	#6,%d3			| within 56: -4..1, else -6..3
	cmpi.w	#56,%d1
	ble.s	1f
	moveq	#10,%d3
1:	divu.w	%d3,%d2
	swap	%d2
	lsr.w	#1,%d3
	addq.w	#1,%d3
	sub.w	%d3,%d2
	move.b	%d0,%d1
	add.b	%d2,%d1
	lsl.b	#3,%d1
	move.b	%d1,RC_HEADING(%a4)
	clr.b	RC_HEADING + 1(%a4)
	andi.w	#0xFF,%d1
	add.w	%d1,%d1
	move.w	RC_SPEED(%a4),%d2
	lea	RC_COSINE,%a0
	bsr.s	along
	move.l	%d0,RC_VEL_X(%a4)
	lea	RC_SINE,%a0
	bsr.s	along
	move.l	%d0,RC_VEL_Y(%a4)
	rts

| d0 := (d2.w x the table word of angle d1.w / 2) >> 14.
along:	move.w	(%a0,%d1.w),%d0
	muls.w	%d2,%d0
	asr.l	#8,%d0
	asr.l	#6,%d0
	rts
