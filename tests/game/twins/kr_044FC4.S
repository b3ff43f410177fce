| The twin beam's start: the slot shown with the charge as its routine and
| its script from the first step, and the charge's sound.
#include "sound.inc"
#include "boss_beam.inc"

	jmp	start

	.section .far,"ax"
start:	move.l	#BEAM_CHARGE,BOSS_BEAM_ROUTINE(%a4)
	move.w	#-1,BOSS_BEAM_STATUS(%a4)
	clr.w	BOSS_BEAM_STEP(%a4)
	clr.w	BOSS_BEAM_TIMER(%a4)
	REQUEST_SOUND BEAM_SOUND_CHARGE
	rts

	GATE_ROUTINE
