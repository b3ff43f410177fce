| One step of a beam script at a0: the step's timer counted down; once it
| has run out the script's next step is loaded (d1.w := its number), or
| d0 := -1 when none is left. d0 := 0 otherwise.
#include "boss_beam.h"

	jmp	step

	.section .far,"ax"
step:	subq.w	#1,BOSS_BEAM_TIMER(%a4)
	bmi.s	1f
	moveq	#0,%d0
	rts
1:	move.w	BOSS_BEAM_STEP(%a4),%d0
	cmp.w	(%a0),%d0
	bge.s	2f
	move.w	%d0,%d1
	muls.w	#SCRIPT_STEP_BYTES,%d0
	move.w	2(%a0,%d0.l),BOSS_BEAM_TIMER(%a4)
	move.w	4(%a0,%d0.l),BOSS_BEAM_ZOOM(%a4)
	move.w	6(%a0,%d0.l),BOSS_BEAM_FRAME(%a4)
	addq.w	#1,BOSS_BEAM_STEP(%a4)
	moveq	#0,%d0
	rts
2:	moveq	#-1,%d0
	rts
