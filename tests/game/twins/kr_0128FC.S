| Frame tally: one more frame, unless stopped or at the top level, against
| the threshold of the step, rank and players; reaching it pays it out and
| raises the level (its step at most 3).

#include "tests/game/twins/tally.h"
#include "tally.inc"

	jmp	tick

	.section .far,"ax"
tick:	tst.b	TALLY_FLAGS
	bmi.s	9f
	cmpi.w	#TOP_LEVEL,FRAME_LEVEL
	bcc.s	9f
	addq.w	#1,FRAME_TALLY
	TALLY_INDEX FRAME_STEP, 2, 44
	lea	FRAME_THRESHOLDS,%a0
	PAY_OUT FRAME_TALLY, FRAME_LEVEL, FRAME_STEP, 3
9:	rts

rank_byte:
	RANK_BYTE
