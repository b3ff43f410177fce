| The twin beam's fade: the fade script's steps, the beam drawn meanwhile,
| then the beam's sound stopped and the slot off. At 0x0450BE the beam's
| drawing and ship test: four columns of segments, and while the beam flag
| is set the ships struck in its two boxes.
#include "boss_beam.inc"

| The column at \dx from the boss in sprite \def: its segments from the
| top one down to the one 0x4800 above the boss.
.macro	COLUMN dx, def
	lea	\def,%a0
	move.w	BOSS_BEAM_LENGTH(%a4),%d7
.Lsegment\@:
	move.l	OBJ_POS_X(%a4),%d0
	addi.l	#\dx,%d0
	moveq	#0,%d1
	move.w	%d7,%d1
	lsl.l	#8,%d1
	lsl.l	#4,%d1
	neg.l	%d1
	add.l	OBJ_POS_Y(%a4),%d1
	subi.l	#BEAM_BASE_DY,%d1
	jsr	FLAT_EMIT_G
	dbf	%d7,.Lsegment\@
.endm

| d2..d5 := the box from \left to \right of the boss, from the top of the
| beam down to its foot.
.macro	SHIP_BOX left, right
	move.l	OBJ_POS_X(%a4),%d2
	move.l	%d2,%d3
	addi.l	#\left,%d2
	addi.l	#\right,%d3
	move.l	OBJ_POS_Y(%a4),%d5
	subi.l	#BEAM_BASE_DY,%d5
	moveq	#0,%d4
	move.w	BOSS_BEAM_LENGTH(%a4),%d4
	lsl.l	#8,%d4
	lsl.l	#4,%d4
	neg.l	%d4
	add.l	%d5,%d4
.endm

	jmp	fade
	.org	BEAM_DRAW - BEAM_FADE
	jmp	draw

	.section .far,"ax"
fade:	lea	FADE_SCRIPT,%a0
	jsr	BEAM_SCRIPT_STEP
	tst.l	%d0
	bne.s	1f
	jmp	BEAM_DRAW
1:	STOP_SOUND BEAM_SOUND_BEAM
	clr.w	BOSS_BEAM_STATUS(%a4)
	rts

draw:	moveq	#BEAM_COLOUR,%d3
	move.w	BOSS_BEAM_ZOOM(%a4),%d4
	move.w	BOSS_BEAM_FRAME(%a4),%d5
	COLUMN	BEAM_COLUMN_1, BEAM_OUTER_DEF
	COLUMN	BEAM_COLUMN_2, BEAM_OUTER_DEF
	COLUMN	BEAM_COLUMN_3, BEAM_INNER_DEF
	COLUMN	BEAM_COLUMN_4, BEAM_INNER_DEF
	tst.b	BOSS_BEAM(%a4)
	bne.s	1f
	rts
1:	SHIP_BOX BEAM_LEFT_BOX_LEFT, BEAM_LEFT_BOX_RIGHT
	jsr	SHIP_CONTACT
	SHIP_BOX BEAM_RIGHT_BOX_LEFT, BEAM_RIGHT_BOX_RIGHT
	jmp	SHIP_CONTACT
