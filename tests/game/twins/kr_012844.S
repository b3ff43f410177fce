| Kill tally check: the kills against the threshold of the level's step,
| the stage's rank and the players; reaching it pays it out and raises the
| level (its step at most 1).

#include "tests/game/twins/tally.h"
#include "tally.inc"

	jmp	check

	.section .far,"ax"
check:	cmpi.w	#TOP_LEVEL,KILL_LEVEL
	bcc.s	9f
	TALLY_INDEX KILL_STEP, 1, 22
	lea	KILL_THRESHOLDS,%a0
	PAY_OUT KILL_TALLY, KILL_LEVEL, KILL_STEP, 1
9:	rts

rank_byte:
	RANK_BYTE
