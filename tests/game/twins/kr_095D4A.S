| The arm: while it extends the body moves and the base follows it, the
| length grows to at most 0x3000; while it retracts the length shrinks
| and stops at 0 once it is 512 or less. Three equal segments lie from
| the base away from the heading, a third of the length each (4096 when
| full, 170 when just retracted).
#include "reach.h"

	move.l	%a0,-(%sp)
	tst.w	RC_RETRACT(%a4)
	beq.s	1f
	move.w	RC_LENGTH(%a4),%d0
	sub.w	RC_SPEED(%a4),%d0
	move.w	%d0,RC_LENGTH(%a4)
	cmpi.w	#512,%d0
	ble.s	2f
	bra.s	4f
2:	clr.w	RC_RETRACT(%a4)
	clr.w	RC_LENGTH(%a4)
	move.w	#170,%d3
	bra.s	5f
1:	move.l	RC_VEL_X(%a4),%d0
	add.l	%d0,RC_POS_X(%a4)
	move.l	RC_VEL_Y(%a4),%d0
	add.l	%d0,RC_POS_Y(%a4)
	move.l	RC_POS_X(%a4),RC_POINTS(%a4)
	move.l	RC_POS_Y(%a4),RC_POINTS + 4(%a4)
	move.w	RC_LENGTH(%a4),%d0
	add.w	RC_SPEED(%a4),%d0
	move.w	%d0,RC_LENGTH(%a4)
	cmpi.w	#RC_LENGTH_MOST,%d0
	ble.s	4f
	move.w	#RC_LENGTH_MOST,RC_LENGTH(%a4)
	move.w	#4096,%d3
	bra.s	5f
4:	moveq	#0,%d3
	move.w	%d0,%d3
	divu.w	#3,%d3
5:	move.b	RC_HEADING(%a4),%d2
	subi.b	#128,%d2
	moveq	#0,%d1
	move.b	%d2,%d1
	add.w	%d1,%d1
	lea	RC_COSINE,%a0
	move.w	(%a0,%d1.w),%d0
	muls.w	%d3,%d0
	asr.l	#8,%d0
	asr.l	#6,%d0
	move.l	%d0,RC_STEP_X(%a4)
	lea	RC_SINE,%a0
	move.w	(%a0,%d1.w),%d0
	muls.w	%d3,%d0
	asr.l	#8,%d0
	asr.l	#6,%d0
	move.l	%d0,RC_STEP_Y(%a4)
	lea	RC_POINTS(%a4),%a2
	moveq	#RC_POINT_COUNT - 2,%d3
6:	move.l	(%a2)+,%d0
	add.l	RC_STEP_X(%a4),%d0
	move.l	(%a2)+,%d1
	add.l	RC_STEP_Y(%a4),%d1
	move.l	%d0,(%a2)
	move.l	%d1,4(%a2)
	dbf	%d3,6b
	lea	RC_POINTS + 24(%a4),%a2
	lea	RC_POINTS + 32(%a4),%a3
	movea.l	(%sp)+,%a0
	rts
