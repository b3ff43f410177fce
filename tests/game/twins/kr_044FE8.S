| The twin beam's charge: the charge script's steps with the two charge
| sprites; once the script is done the beam's own sound and the growth from
| this frame. A beam flag cleared meanwhile switches the beam off unseen.
#include "sound.inc"
#include "boss_beam.inc"

| One charge sprite at \dx from the boss, 0x4800 above it.
.macro	CHARGE_SPRITE_AT dx
	move.l	OBJ_POS_X(%a4),%d0
	addi.l	#\dx,%d0
	move.l	OBJ_POS_Y(%a4),%d1
	subi.l	#BEAM_BASE_DY,%d1
.endm

	jmp	charge

	.section .far,"ax"
charge:	tst.b	BOSS_BEAM(%a4)
	bne.s	1f
	STOP_SOUND BEAM_SOUND_CHARGE
	clr.w	BOSS_BEAM_STATUS(%a4)
	rts
1:	lea	CHARGE_SCRIPT,%a0
	jsr	BEAM_SCRIPT_STEP
	tst.l	%d0
	bne.s	2f
	lea	CHARGE_SPRITE,%a0
	moveq	#BEAM_COLOUR,%d3
	move.w	BOSS_BEAM_FRAME(%a4),%d5
	CHARGE_SPRITE_AT -CHARGE_DX
	jsr	FLAT_EMIT_D
	addi.w	#CHARGE_FRAME_STEP,%d5
	CHARGE_SPRITE_AT CHARGE_DX
	jmp	FLAT_EMIT_D
2:	move.l	#BEAM_GROW,BOSS_BEAM_ROUTINE(%a4)
	clr.w	BOSS_BEAM_LENGTH(%a4)
	clr.w	BOSS_BEAM_FRAME(%a4)
	STOP_SOUND BEAM_SOUND_CHARGE
	REQUEST_SOUND BEAM_SOUND_BEAM
	jmp	BEAM_GROW

	GATE_ROUTINE
