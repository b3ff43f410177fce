| The side fighter's approach: its y velocity closes on its speed and it
| takes its tick at depth. An alert or a fighter low on the screen goes
| into the weave's entry, which is the interpreter's.
#include "fighter.inc"

	tst.b	SF_ALERT(%a4)
	bne.s	weave
	cmpi.w	#64,OBJ_SCREEN_Y(%a4)
	bge.s	weave
	EASE_TO	SF_SPEED(%a4), OBJ_VEL_Y, 5
	MOVE_XY
	jsr	SF_TICK_DEPTH
	rts
| The weave's entry; no case comes here.
weave:	illegal
