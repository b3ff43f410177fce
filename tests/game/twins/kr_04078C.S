| The evasion drop's first frame: the weave counter steps on (its end at
| 128 is the interpreter's), a rising fighter slows its climb, it moves in
| y along the counter's cosine and is drawn as in the weave; the drop goes
| on interpreted.
#include "fighter.inc"

	jmp	drop

	.section .far,"ax"
drop:	move.l	#SF_EVADE_DROP_ON,OBJ_STATE(%a4)
	st	SF_EVADED(%a4)
	move.b	SF_WEAVE(%a4),%d0
	addq.b	#1,%d0
	bmi	ended
	move.b	%d0,SF_WEAVE(%a4)
	tst.l	OBJ_VEL_Z(%a4)
	bpl.s	1f
	addi.l	#128,OBJ_VEL_Z(%a4)
	move.l	OBJ_VEL_Z(%a4),%d1
	add.l	%d1,OBJ_POS_Z(%a4)
1:	EVADE_Y
	WEAVE_DRAW killed
| The drop's end and a kill are the interpreter's; no case comes here.
ended:
killed:	illegal
