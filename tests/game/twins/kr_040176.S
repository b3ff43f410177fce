| The side fighter's brake: the heading turns fast toward the course while
| the velocity eases toward the speed (x along the heading, y along the
| course); once turned it approaches at its side speed. An alert or a
| fighter low on the screen then goes on into the weave's entry, which is
| the interpreter's.
#include "fighter.inc"

	jmp	brake

	.section .far,"ax"
brake:	move.w	OBJ_HEADING(%a4),%d0
	move.w	#1024,%d1
	move.b	SF_COURSE(%a4),%d2
	jsr	SF_TURN
	move.w	%d0,OBJ_HEADING(%a4)
	move.b	OBJ_HEADING(%a4),%d0
	cmp.b	SF_COURSE(%a4),%d0
	beq.s	turned
	EASE_AXIS COSINE_BYTES, OBJ_HEADING(%a4), SF_SPEED_LOW(%a4), 7, OBJ_VEL_X
	EASE_AXIS SINE_BYTES, SF_COURSE(%a4), SF_SPEED_LOW(%a4), 7, OBJ_VEL_Y
	bra.s	move
turned:	move.l	#SF_APPROACH,OBJ_STATE(%a4)
	move.l	SF_SIDE_SPEED(%a4),OBJ_VEL_X(%a4)
	move.l	SF_BASE_SPEED(%a4),SF_SPEED(%a4)
	tst.b	SF_ALERT(%a4)
	bne.s	weave
	cmpi.w	#64,OBJ_SCREEN_Y(%a4)
	bge.s	weave
	EASE_TO	SF_SPEED(%a4), OBJ_VEL_Y, 5
move:	MOVE_XY
	jsr	SF_TICK_DEPTH
	rts
| The weave's entry; no case comes here.
weave:	illegal
