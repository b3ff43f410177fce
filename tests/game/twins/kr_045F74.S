| Left gun knock-off: while the timer runs, the body; when it runs out the
| gun is pushed away from the left shoulder, a kind-3 effect is spawned
| half-way back toward the shoulder, sounds 50 and 51, and the drift
| starts.
#include "guns.inc"

	jmp	knock

	.section .far,"ax"
knock:	subq.w	#1,GN_LEFT+GN_TIMER(%a4)
	bmi.s	1f
	jmp	GN_LEFT_BODY
1:	move.l	GN_SHOULDER_X(%a4),%d0
	move.l	GN_SHOULDER_Y(%a4),%d1
	move.l	GN_LEFT+GN_X(%a4),%d2
	move.l	GN_LEFT+GN_Y(%a4),%d3
	jsr	GN_DIRECTION
	move.w	%d0,%d4
	move.w	%d1,%d5
	move.w	#GN_PUSH,%d1
	jsr	GN_POLAR
	add.l	%d0,GN_LEFT+GN_VX(%a4)
	add.l	%d1,GN_LEFT+GN_VY(%a4)
	move.b	%d4,%d0
	subi.b	#128,%d0
	move.w	%d5,%d1
	lsl.w	#7,%d1
	jsr	GN_POLAR
	add.l	GN_LEFT+GN_X(%a4),%d0
	add.l	GN_LEFT+GN_Y(%a4),%d1
	moveq	#GN_KNOCK_EFFECT,%d3
	bsr	effect
	move.w	#GN_KNOCK_SOUND_1,-(%sp)
	bsr	sound
	addq.l	#2,%sp
	move.w	#GN_KNOCK_SOUND_2,-(%sp)
	bsr	sound
	addq.l	#2,%sp
	move.l	#GN_LEFT_DRIFT,GN_LEFT+GN_ROUTINE(%a4)
	move.w	#GN_DRIFT_FRAMES,GN_LEFT+GN_TIMER(%a4)
	jmp	GN_LEFT_DRIFT

effect:	ALLOCATE EFFECT_FIRST, EFFECT_RECORDS, EFFECT_SIZE, EFFECT_TOGGLE, EFFECT_HANDLERS

	GUN_SOUND
