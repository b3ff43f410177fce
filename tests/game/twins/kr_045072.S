| The twin beam's growth: two segments a frame up to its full length of
| 19, then full; a beam flag cleared by then starts the fade at once.
#include "boss_beam.inc"

	jmp	grow

	.section .far,"ax"
grow:	addq.w	#2,BOSS_BEAM_LENGTH(%a4)
	cmpi.w	#BEAM_LONGEST + 1,BOSS_BEAM_LENGTH(%a4)
	bcs.s	1f
	move.w	#BEAM_LONGEST,BOSS_BEAM_LENGTH(%a4)
	move.l	#BEAM_FULL,BOSS_BEAM_ROUTINE(%a4)
	tst.b	BOSS_BEAM(%a4)
	bne.s	1f
	FADE_START
1:	jmp	BEAM_DRAW
