| Smoke emitter trailing: a puff at the second part, back to puffing; then
| the body. The body both states end in (no entry of its own) follows:
| drag and motion of both parts, drawn like the homing flyer, the lasers
| locked on it following it.
#include "pools.inc"
#include "smoke.h"

	jmp	trailing
	.org	SMOKE_BODY - SMOKE_TRAILING
	jmp	body

	.section .far,"ax"
trailing:
	move.w	RNG_WORD_1,%d0
	ext.l	%d0
	asr.l	#3,%d0
	add.l	TRAIL_X(%a4),%d0
	move.w	RNG_WORD_2,%d1
	ext.l	%d1
	asr.l	#4,%d1
	add.l	TRAIL_Y(%a4),%d1
	move.l	TRAIL_Z(%a4),%d2
	subi.l	#256,%d2
	moveq	#TRAIL_PUFF,%d3
	moveq	#0,%d4
	bsr	allocate
	move.l	%a1,%d0
	beq.s	1f
	move.l	TRAIL_VX(%a4),%d0
	neg.l	%d0
	asr.l	#2,%d0
	move.l	%d0,OBJ_VEL_X(%a1)
	move.l	TRAIL_VY(%a4),%d0
	neg.l	%d0
	asr.l	#2,%d0
	move.l	%d0,OBJ_VEL_Y(%a1)
	clr.l	OBJ_VEL_Z(%a1)
1:	move.l	#SMOKE_PUFFING,OBJ_STATE(%a4)
	bra	body

| v -= v >> 5 for the velocity long at \off.
.macro	DRAG off
	move.l	\off(%a4),%d0
	asr.l	#5,%d0
	sub.l	%d0,\off(%a4)
.endm

| The position long at \pos moved by the velocity long at \vel.
.macro	MOVE_BY pos, vel
	move.l	\vel(%a4),%d0
	add.l	%d0,\pos(%a4)
.endm

body:	DRAG OBJ_VEL_X
	DRAG OBJ_VEL_Y
	DRAG TRAIL_VX
	DRAG TRAIL_VY
	MOVE_BY OBJ_POS_X, OBJ_VEL_X
	MOVE_BY OBJ_POS_Y, OBJ_VEL_Y
	MOVE_BY TRAIL_X, TRAIL_VX
	MOVE_BY TRAIL_Y, TRAIL_VY
	MOVE_BY TRAIL_Z, TRAIL_VZ
	moveq	#0,%d5
	move.b	OBJ_HEADING(%a4),%d5
	addq.b	#8,%d5
	lsr.b	#4,%d5
	lea	SMOKE_SPRITE,%a0
	movem.l	OBJ_POS_X(%a4),%d0-%d2
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	jsr	0x02B310
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	tst.w	OBJ_HIT_FLASH(%a4)
	bmi.s	1f
	subq.w	#1,OBJ_HIT_FLASH(%a4)
	bmi.s	1f
	moveq	#2,%d3
1:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	jsr	0x02DB44
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	lea	SMOKE_TRAIL_SPRITE,%a0
	movem.l	TRAIL_X(%a4),%d0-%d2
	tst.l	%d2
	beq.s	2f
	jsr	0x029BD8
	bra.s	3f
2:	jsr	0x02DB44
| Off the screen's window the game's own code takes over (not carried here).
3:	tst.w	SM_HIT_POINTS(%a4)
	bmi.s	4f
	jmp	0x030738
4:	rts

allocate:
	ALLOCATE EFFECT_FIRST, EFFECT_RECORDS, EFFECT_SIZE, EFFECT_TOGGLE, EFFECT_HANDLERS
