| Diving enemy pull-out, brake, plane and turn-out states, and the
| per-frame body every state ends in: the aim velocity from speed, pitch
| and course, the motion, the trail's puffs, damage and kills, the flash
| colour and the draw by draw mode.
#include "pools.inc"
#include "effects.h"
#include "awards.h"
#include "dive.inc"
#include "sound.inc"

	jmp	pull_out
	.org	0x05B5E4 - 0x05B57C
	jmp	brake
	.org	0x05B62E - 0x05B57C
	jmp	plane
	.org	0x05B68E - 0x05B57C
	jmp	turn_out
	.org	DV_BODY_ENTRY - 0x05B57C
	jmp	body

	.section .far,"ax"
pull_out:
	moveq	#112,%d2
	move.w	#160,%d1
	cmpi.b	#0x70,DV_PITCH(%a4)
	beq.s	.Lbrake
	move.w	DV_PITCH(%a4),%d0
	jsr	0x03A982
	move.w	%d0,DV_PITCH(%a4)
	HALF_TURN DV_BODY, 128, 384
	move.w	DV_YAW(%a4),%d0
	move.w	DV_YAW_RATE(%a4),%d1
	moveq	#64,%d2
	jsr	course_turn
	move.w	%d0,DV_YAW(%a4)
	SLOW	12, 1024
	jmp	DV_BODY_ENTRY
.Lbrake:
	move.l	#0x05B5E4,OBJ_STATE(%a4)

brake:	tst.l	OBJ_POS_Z(%a4)
	bne.s	.Lslow
	move.l	#0x05B62E,OBJ_STATE(%a4)
	move.w	#6,DV_TIMER(%a4)
	move.w	#26,OBJ_SPRITE_ATTR(%a4)
	clr.w	DV_PITCH(%a4)
	subi.w	#0x8000,DV_YAW(%a4)
	move.w	#0xC000,OBJ_HEADING(%a4)
	move.w	#2,DV_DRAW_MODE(%a4)
	move.w	#256,DV_FRAME_BANK(%a4)
	tst.l	DV_TRAIL(%a4)
	beq.s	.Lslow
	movea.l	DV_TRAIL(%a4),%a1
	st	TRAIL_PARENT_GONE(%a1)
	clr.l	DV_TRAIL(%a4)
.Lslow:	SLOW	16, 768
	jmp	DV_BODY_ENTRY

plane:	subq.w	#1,DV_TIMER(%a4)
	bmi.s	.Lturn_out
	SLOW	16, 768
	jmp	DV_BODY_ENTRY
.Lturn_out:
	move.l	#0x05B68E,OBJ_STATE(%a4)
	move.b	#192,%d2
	moveq	#0,%d1
	lea	DV_TURN_FRAMES_LOW,%a0
	move.b	DV_COURSE(%a4),%d0
	subi.b	#64,%d0
	beq.s	.Lchosen
	moveq	#32,%d1
	move.b	#236,%d2
	tst.b	%d0
	bmi.s	.Lchosen
	lea	DV_TURN_FRAMES_HIGH,%a0
	move.b	#148,%d2
.Lchosen:
	move.l	%a0,DV_SCRIPT(%a4)
	move.w	%d1,DV_COUNTDOWN(%a4)
	move.b	%d2,DV_YAW_RATE(%a4)

turn_out:
	SLOW	128, 768
	move.w	DV_YAW(%a4),%d0
	move.w	#256,%d1
	move.b	DV_YAW_RATE(%a4),%d2
	jsr	course_turn
	move.w	%d0,DV_YAW(%a4)
	move.w	DV_COUNTDOWN(%a4),%d0
	bmi.s	.Lbody
	subq.w	#1,DV_COUNTDOWN(%a4)
	tst.w	%d0
	beq.s	.Lbody
	moveq	#0,%d0
	move.w	DV_COUNTDOWN(%a4),%d0
	movea.l	DV_SCRIPT(%a4),%a0
	move.b	(%a0,%d0.l),DV_FRAME(%a4)
.Lbody:	jmp	DV_BODY_ENTRY

| The body.
body:	move.b	DV_PITCH(%a4),%d0
	move.w	DV_SPEED(%a4),%d1
	jsr	0x04B638
	neg.l	%d1
	move.l	%d1,DV_AIM_Z(%a4)
	move.l	%d0,%d1
	move.b	DV_YAW(%a4),%d0
	jsr	0x04B638
	move.l	%d0,DV_AIM_X(%a4)
	move.l	%d1,DV_AIM_Y(%a4)

	move.l	DV_TRAIL(%a4),%d0
	beq.s	.Lmove
	subq.w	#1,DV_PUFF_TIMER(%a4)
	bpl.s	.Lmove
	move.w	#2,DV_PUFF_TIMER(%a4)
	movea.l	%d0,%a1
	movem.l	OBJ_POS_X(%a4),%d0-%d2
	jsr	trail_feed

.Lmove:	move.l	DV_AIM_X(%a4),%d0
	sub.l	OBJ_VEL_X(%a4),%d0
	asr.l	#3,%d0
	move.l	DV_AIM_Y(%a4),%d1
	sub.l	OBJ_VEL_Y(%a4),%d1
	asr.l	#3,%d1
	move.l	DV_AIM_Z(%a4),%d2
	sub.l	OBJ_VEL_Z(%a4),%d2
	asr.l	#3,%d2
	add.l	%d0,OBJ_VEL_X(%a4)
	add.l	%d1,OBJ_VEL_Y(%a4)
	add.l	%d2,OBJ_VEL_Z(%a4)
	movem.l	OBJ_VEL_X(%a4),%d0-%d2
	add.l	%d0,OBJ_POS_X(%a4)
	add.l	%d1,OBJ_POS_Y(%a4)
	add.l	%d2,OBJ_POS_Z(%a4)
	bpl.s	.Ldamage
	clr.l	OBJ_POS_Z(%a4)
	clr.l	OBJ_VEL_Z(%a4)

.Ldamage:
	tst.b	DV_NO_DAMAGE(%a4)
	bne.s	.Lcolour
	tst.l	OBJ_POS_Z(%a4)
	bne.s	.Llaser
	jsr	0x025632
	moveq	#0,%d0
	tst.w	%d1
	beq.s	.Llaser
	move.w	%d1,%d0
	andi.w	#0x3FFF,%d0
	sub.w	%d0,54(%a4)
	bmi	shot_kill
	tst.w	OBJ_HIT_FLASH(%a4)
	bpl.s	.Llaser
	move.w	#1,OBJ_HIT_FLASH(%a4)
.Llaser:
	jsr	0x030798
	tst.w	%d1
	beq.s	.Lcolour
	sub.w	%d1,54(%a4)
	bmi	laser_kill
	tst.w	OBJ_HIT_FLASH(%a4)
	bpl.s	.Lcolour
	move.w	#1,OBJ_HIT_FLASH(%a4)

.Lcolour:
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	tst.w	OBJ_HIT_FLASH(%a4)
	bmi.s	.Ldraw
	subq.w	#1,OBJ_HIT_FLASH(%a4)
	bmi.s	.Ldraw
	moveq	#2,%d3
.Ldraw:	move.w	DV_DRAW_MODE(%a4),%d0
	ext.l	%d0
	lsl.l	#2,%d0
	lea	DV_DRAW_TABLE,%a0
	movea.l	(%a0,%d0.l),%a0
	jmp	(%a0)

shot_kill:
	move.l	#0x500,%d0
	jsr	0x001F24
	lea	OBJ_LOCKS(%a4),%a0
	jsr	0x030884
	moveq	#8,%d2
	addq.w	#2,KILL_TALLY
	tst.b	DV_VARIANT(%a4)
	bne.s	.Lwreck
	moveq	#0,%d4
	jmp	0x03B0E2
.Lwreck:
	lea	DV_AIM_X(%a4),%a0
	moveq	#0,%d0
	moveq	#7,%d1
.Lslot:	move.l	%d0,(%a0)
	lea	32(%a0),%a0
	dbra	%d1,.Lslot
	clr.b	DV_FALL_SIDE(%a4)
	tst.l	OBJ_VEL_X(%a4)
	bpl.s	.Lside
	st	DV_FALL_SIDE(%a4)
.Lside:	move.w	#50,-(%sp)
	jsr	gate
	move.w	#51,(%sp)
	jsr	gate
	addq.l	#2,%sp
	move.l	#0x05BF4E,OBJ_STATE(%a4)
	move.w	#30,DV_COUNTDOWN(%a4)
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	moveq	#8,%d2
	moveq	#55,%d3
	move.w	OBJ_SPRITE_ATTR(%a4),%d4
	swap	%d4
	clr.w	%d4
	jsr	effect_alloc
	cmpa.w	#0,%a1
	beq.s	.Lno_effect
	movem.l	OBJ_VEL_X(%a4),%d0-%d2
	move.l	%d0,OBJ_VEL_X(%a1)
	move.l	%d1,OBJ_VEL_Y(%a1)
	move.l	%d2,OBJ_VEL_Z(%a1)
.Lno_effect:
	moveq	#34,%d3
	jmp	0x05BD78

laser_kill:
	move.l	#0x500,%d0
	jsr	0x0308B8
	addq.w	#2,KILL_TALLY
	moveq	#0,%d4
	clr.l	OBJ_SPAWN_PARAM(%a4)
	move.w	#49,-(%sp)
	jsr	gate
	addq.l	#2,%sp
	move.b	OBJ_ATTR_LOW(%a4),DV_VARIANT(%a4)
	clr.w	DV_COURSE(%a4)
	subq.w	#3,DEBRIS_TIMER
	bpl.s	.Lno_debris
	move.w	OBJ_WORD_2(%a4),%d6
	andi.w	#31,%d6
	move.l	RNG_STATE,%d7
	ror.l	%d6,%d7
	move.w	%d7,%d0
	andi.w	#7,%d0
	addq.w	#4,%d0
	move.w	%d0,DEBRIS_TIMER
	lsl.l	#8,%d4
	lsl.l	#8,%d4
	lsl.l	#8,%d4
	jsr	0x03B0A4
.Lno_debris:
	move.l	#0x03B9D7,96(%a4)
	move.l	#0xC4D08,100(%a4)
	jmp	0x03B7C6

| The trail's feed: its position the parent's (depth 256 deeper), the
| first free puff made there.
trail_feed:
	addi.l	#256,%d2
	move.l	%d0,OBJ_POS_X(%a1)
	move.l	%d1,OBJ_POS_Y(%a1)
	move.l	%d2,OBJ_POS_Z(%a1)
	lea	TRAIL_PUFFS(%a1),%a1
	moveq	#TRAIL_PUFF_COUNT-1,%d5
.Lpuff:	tst.b	(%a1)
	beq.s	.Lfree
	addq.l	#8,%a1
	dbra	%d5,.Lpuff
	rts
.Lfree:	st	(%a1)
	st	1(%a1)
	asr.l	#8,%d2
	move.w	%d2,2(%a1)
	asr.l	#8,%d0
	move.w	%d0,4(%a1)
	asr.l	#8,%d1
	move.w	%d1,6(%a1)
	rts

effect_alloc:
	ALLOCATE EFFECT_FIRST, EFFECT_RECORDS, EFFECT_SIZE, EFFECT_TOGGLE, EFFECT_HANDLERS

	COURSE_TURN
	GATE_ROUTINE
