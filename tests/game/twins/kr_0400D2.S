| The side fighter's turn-in: the heading turns toward the course; on the
| arrival line it brakes at an eighth of its speed; it steers along its
| heading and takes its tick at depth.
#include "fighter.inc"

	move.w	OBJ_HEADING(%a4),%d0
	move.w	#192,%d1
	move.b	SF_COURSE(%a4),%d2
	jsr	SF_TURN
	move.w	%d0,OBJ_HEADING(%a4)
	tst.b	SF_FROM_LEFT(%a4)
	bne.s	1f
	cmpi.l	#0x1000,OBJ_POS_X(%a4)
	bhi.s	tail
	bra.s	2f
1:	cmpi.l	#-0x1C00,OBJ_POS_X(%a4)
	blt.s	tail
2:	move.l	#SF_BRAKE,OBJ_STATE(%a4)
	move.w	#16,SF_TIMER(%a4)
	move.l	SF_SPEED(%a4),%d0
	asr.l	#3,%d0
	move.l	%d0,SF_SPEED(%a4)
	move.w	#0x4000,SF_COURSE(%a4)
tail:	move.l	SF_SPEED(%a4),%d2
	moveq	#0,%d6
	move.b	OBJ_HEADING(%a4),%d6
	jsr	SF_STEER
	jsr	SF_TICK_DEPTH
	rts
