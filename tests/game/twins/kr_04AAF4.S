| Smoke emitter puffing: its timer out, a body puff (2 or 3 frames apart)
| with its sound; after every second one the next frame makes a puff at the
| second part. Then the body.
#include "pools.inc"
#include "smoke.h"
#include "sound.inc"

	jmp	puffing

	.section .far,"ax"
puffing:
	subq.w	#1,PUFF_TIMER(%a4)
	bpl.s	1f
	subq.w	#1,PUFF_COUNT(%a4)	| (negative: the game's own code)
	moveq	#1,%d0
	and.b	RNG_WORD_1,%d0
	addq.w	#2,%d0
	move.w	%d0,PUFF_TIMER(%a4)
	move.w	#PUFF_SOUND,-(%sp)
	bsr	gate
	addq.l	#2,%sp
	move.w	RNG_WORD_1,%d0
	ext.l	%d0
	asr.l	#3,%d0
	move.l	%d0,%d2
	asr.l	#1,%d2
	move.l	%d2,%d1
	add.l	%d2,%d0
	add.l	OBJ_POS_X(%a4),%d0
	move.l	%d1,%d2			| the depth: r >> 4 alone
	move.w	RNG_WORD_2,%d1
	ext.l	%d1
	asr.l	#3,%d1
	add.l	OBJ_POS_Y(%a4),%d1
	moveq	#BODY_PUFF,%d3
	bsr	allocate
	move.l	%a1,%d0
	beq.s	2f
	move.l	OBJ_VEL_X(%a4),%d0
	neg.l	%d0
	asr.l	#2,%d0
	move.l	%d0,OBJ_VEL_X(%a1)
	move.l	OBJ_VEL_Y(%a4),%d0
	neg.l	%d0
	asr.l	#2,%d0
	move.l	%d0,OBJ_VEL_Y(%a1)
2:	btst	#0,PUFF_PARITY(%a4)
	bne.s	1f
	move.l	#SMOKE_TRAILING,OBJ_STATE(%a4)
1:	jmp	SMOKE_BODY

allocate:
	ALLOCATE EFFECT_FIRST, EFFECT_RECORDS, EFFECT_SIZE, EFFECT_TOGGLE, EFFECT_HANDLERS
	GATE_ROUTINE
