| The evasion loop's first frame: the weave counter steps on, the fighter
| rises and falls in depth along its sine and moves in y along its cosine,
| then is drawn as in the weave; the loop goes on interpreted.
#include "fighter.inc"

	st	SF_EVADED(%a4)
	move.l	#SF_EVADE_LOOP_ON,OBJ_STATE(%a4)
	move.b	SF_WEAVE(%a4),%d0
	addq.b	#1,%d0
	move.b	%d0,SF_WEAVE(%a4)
	moveq	#0,%d1
	move.b	%d0,%d1
	move.w	(SINE_BYTES,%d1.w*2),%d2
	ext.l	%d2
	asr.l	#7,%d2
	neg.l	%d2
	move.l	%d2,OBJ_VEL_Z(%a4)
	add.l	%d2,OBJ_POS_Z(%a4)
	EVADE_Y
	WEAVE_DRAW killed
| A kill is the interpreter's; no case comes here.
killed:	illegal
