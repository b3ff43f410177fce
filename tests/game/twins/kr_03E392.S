| The gun flyer's start: its effect sprite's animation record, hit points
| and boxes, firing off; a rising flyer then takes its first cruise frame.
| The hidden start is the interpreter's.
#include "gunflyer.inc"

	jmp	start

	.section .far,"ax"
start:	lea	GF_ANIM(%a4),%a3
	moveq	#4,%d0
	moveq	#6,%d1
	jsr	setup
	clr.w	GF_LOCKED(%a4)
	clr.w	GF_UNDER_TILES(%a4)
	clr.w	GF_FREE_OUTSIDE(%a4)
	clr.w	240(%a4)
	clr.w	GF_EFFECT_ON(%a4)
	clr.w	108(%a4)
	clr.w	104(%a4)
	move.w	#46,GF_ATTR(%a4)
	tst.b	GF_SPAWN_64(%a4)
	beq.s	1f
	move.w	#58,GF_ATTR(%a4)
1:	move.w	GF_DIFFICULTY,%d0
	asr.w	#1,%d0
	addq.w	#8,%d0
	move.w	%d0,GF_HIT_POINTS(%a4)
	move.l	#6144,GF_HALF_W(%a4)
	move.l	#4096,GF_HALF_H(%a4)
	st	GF_HIT_FLASH(%a4)
	clr.l	GF_LOCKS(%a4)
	clr.w	GF_GUN_FRAME(%a4)
	st	GF_FIRE_CLOCK(%a4)
	clr.b	GF_FIRE_CLOCK+1(%a4)
	tst.b	GF_SPAWN_67(%a4)
	beq.s	hidden
	clr.l	GF_VEL_Z(%a4)
	move.l	#0x30000,GF_POS_Z(%a4)
	move.w	#10,GF_TIMER(%a4)
	clr.w	134(%a4)
	moveq	#0,%d0
	move.w	GF_DIFFICULTY,%d0
	add.l	%d0,%d0
	addi.l	#512,%d0
	move.l	%d0,GF_SPEED(%a4)
	move.l	%d0,128(%a4)
	clr.w	GF_PHASE(%a4)
	clr.w	GF_SIDE(%a4)
	move.l	GF_POS_X(%a4),%d0
	sub.l	GF_CAMERA_X,%d0
	bpl.s	2f
	st	GF_SIDE(%a4)
2:	move.w	#0x4000,%d0
	move.w	%d0,GF_HEADING(%a4)
	move.w	%d0,GF_GUN_ANGLE(%a4)
	move.w	%d0,GF_COURSE(%a4)
	move.l	#1024,GF_VEL_Y(%a4)
	clr.l	GF_VEL_X(%a4)
	clr.w	132(%a4)
	move.l	#GF_RISING_CRUISE,GF_STATE(%a4)
	jmp	GF_RISING_CRUISE
hidden:	illegal

| The animation record at a3 set up for script d0 and draw routine d1: the
| counter before the first frame, the definitions and mode of the script,
| and its frame table after them (a0).
setup:	move.w	#-1,ANIM_COUNTER(%a3)
	lsl.w	#2,%d1
	lea	ANIM_DRAW_ROUTINES,%a0
	move.l	(%a0,%d1.w),ANIM_EMITTER(%a3)
	lsl.w	#2,%d0
	lea	ANIM_SCRIPTS,%a0
	movea.l	(%a0,%d0.w),%a0
	move.l	(%a0)+,ANIM_BASE(%a3)
	move.w	(%a0)+,ANIM_MODE(%a3)
	move.l	%a0,ANIM_FRAMES(%a3)
	rts
