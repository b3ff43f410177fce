| Flying off: the heading, the gun with it, turns toward the course while
| the flyer speeds up. The escape of a flyer locked on while popping up
| follows: up or down the phase's arc to the flight off the screen.
#include "gunflyer.inc"

	jmp	flying_off

	.org	GF_ESCAPE - GF_FLYING_OFF
	jmp	escape
	.org	GF_ESCAPE_UP - GF_FLYING_OFF
	jmp	up
	.org	GF_ESCAPE_DOWN - GF_FLYING_OFF
	jmp	down

| While deeper than 8191 the flyer climbs by the sine of its phase.
.macro	ESCAPE_DEPTH
	cmpi.l	#8191,GF_POS_Z(%a4)
	ble.s	.Lshallow\@
	move.b	GF_PHASE(%a4),%d0
	LOOKUP	SINE_BYTES
	asr.w	#7,%d0
	neg.w	%d0
	ext.l	%d0
	move.l	%d0,GF_VEL_Z(%a4)
	add.l	%d0,GF_POS_Z(%a4)
.Lshallow\@:
.endm

| The end of the escape: no effect sprite, level, freed outside its box.
.macro	ESCAPE_END
	clr.b	GF_EFFECT_ON(%a4)
	move.l	#GF_ESCAPED,GF_STATE(%a4)
	clr.l	GF_VEL_Z(%a4)
	st	GF_FREE_OUTSIDE(%a4)
.endm

	.section .far,"ax"
flying_off:
	HEADING_TURN 256
	move.w	GF_HEADING(%a4),GF_GUN_ANGLE(%a4)
	jsr	GF_ACCELERATE
	jmp	GF_COMMON_UPDATE

escape:	tst.b	GF_SIDE(%a4)
	bne.s	1f
	move.l	#GF_ESCAPE_UP,GF_STATE(%a4)
	bra.s	up
1:	move.l	#GF_ESCAPE_DOWN,GF_STATE(%a4)
	bra.s	down

up:	cmpi.b	#-1,GF_PHASE(%a4)
	bge.s	2f
	addq.b	#1,GF_PHASE(%a4)
	ESCAPE_DEPTH
	bra	tail
2:	ESCAPE_END
	move.w	#0xC000,%d0
	move.w	%d0,GF_HEADING(%a4)
	move.w	%d0,GF_COURSE(%a4)
	move.w	%d0,GF_GUN_ANGLE(%a4)
	jmp	GF_ESCAPED

down:	move.b	GF_PHASE(%a4),%d0
	beq.s	3f
	cmpi.b	#1,%d0
	beq.s	3f
	subq.b	#1,GF_PHASE(%a4)
	ESCAPE_DEPTH
	bra	tail
3:	ESCAPE_END
	move.w	#0x4000,%d0
	move.w	%d0,GF_HEADING(%a4)
	move.w	%d0,GF_COURSE(%a4)
	jmp	GF_ESCAPED

| Along the phase's cosine at the speed, x easing to a stop, near the
| ground.
tail:	PHASE_COSINE
	ARC_STEP
	move.l	%d1,GF_VEL_Y(%a4)
	add.l	%d1,GF_POS_Y(%a4)
	move.l	GF_VEL_X(%a4),%d0
	neg.l	%d0
	asr.l	#4,%d0
	add.l	%d0,GF_VEL_X(%a4)
	move.l	GF_VEL_X(%a4),%d0
	add.l	%d0,GF_POS_X(%a4)
	jmp	GF_DRAW_NEAR_GROUND
