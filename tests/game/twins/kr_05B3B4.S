| Diving enemy start: hit points, sprite, box; for variant 0 the animated
| part's record and an exhaust trail; the first state by variant.
#include "pools.inc"
#include "animation.inc"
#include "dive.h"

	jmp	start			| the first-state table lies at 0x05B408

	.section .far,"ax"
start:	move.w	#226,OBJ_SPRITE_ATTR(%a4)
	move.w	#72,54(%a4)
	move.l	#4096,%d0
	move.l	%d0,40(%a4)
	move.l	%d0,44(%a4)
	clr.w	DV_DRAW_MODE(%a4)
	clr.b	DV_NO_DAMAGE(%a4)
	tst.b	DV_VARIANT(%a4)
	bne.s	.Lstate
	moveq	#3,%d0
	moveq	#7,%d1
	lea	DV_ANIM(%a4),%a3
	jsr	anim_setup
	moveq	#3,%d0			| the set-up leaves both as they were
	moveq	#7,%d1
	jsr	trail_spawn
	move.l	%a1,DV_TRAIL(%a4)
	clr.w	DV_PUFF_TIMER(%a4)
.Lstate:
	moveq	#0,%d0
	move.b	DV_VARIANT(%a4),%d0
	lsl.w	#2,%d0
	lea	DV_FIRST_STATES,%a0
	move.l	(%a0,%d0.w),OBJ_STATE(%a4)
	moveq	#0,%d0
	rts

| The trail record of type 63 for the parent at a4, its puffs all free.
trail_spawn:
	moveq	#DV_TRAIL_TYPE,%d3
	jsr	trail_alloc
	cmpa.w	#0,%a1
	beq.s	.Lnone
	move.w	OBJ_TYPE(%a4),TRAIL_PARENT_TYPE(%a1)
	move.l	%a4,TRAIL_PARENT(%a1)
	moveq	#0,%d0
	moveq	#TRAIL_PUFF_COUNT-1,%d1
	lea	TRAIL_PUFFS(%a1),%a0
.Lpuff:	clr.b	(%a0)
	addq.l	#8,%a0
	dbra	%d1,.Lpuff
.Lnone:	rts

trail_alloc:
	ALLOCATE ENEMY_TAIL_FIRST, ENEMY_TAIL_RECORDS, ENEMY_SIZE, ENEMY_TOGGLE, ENEMY_HANDLERS
anim_setup:
	ANIMATION_SETUP
