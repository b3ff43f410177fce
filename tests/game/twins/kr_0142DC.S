| Floor program: the end's countdown set and the running state entered,
| its first frame at once (a floor already ending is the game's).

#include "floor.inc"

	jmp	enter

	.section .far,"ax"
enter:	move.w	#17,LAYER_COUNTDOWN(%a4)
	NEXT_STATE 0x0142E8
	tst.w	SHOT_CANCEL
	bmi.s	1f
	FLOOR_FRAME
1:	rts
