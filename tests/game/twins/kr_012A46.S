| Tally reset: counts and steps cleared, each level roughly halved.

#include "tests/game/twins/tally.h"

.macro	HALVE level
	move.w	\level,%d0
	beq.s	.Lzero\@
	subq.w	#1,%d0
	lsr.w	#1,%d0
	move.w	%d0,\level
.Lzero\@:
.endm

	jmp	reset

	.section .far,"ax"
reset:	move.l	%d0,-(%sp)
	clr.w	FRAME_TALLY
	clr.w	FRAME_STEP
	clr.w	KILL_TALLY
	clr.w	KILL_STEP
	HALVE	FRAME_LEVEL
	HALVE	KILL_LEVEL
	move.l	(%sp)+,%d0
	rts
