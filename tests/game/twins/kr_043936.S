#include "boss_opening.h"

start:
| (The twin of 0x043936 goes here, before the phase monitor.)

| The phase monitor: a change in the lost guns, shoulders or arms sends the
| boss to a reaction state from the ROM tables; a frame without one counts
| the phase, which ends after 1920 frames or at low hit points. The tables
| follow the code at the game address, so the body lies far.
	.org	MONITOR - 0x043936
	jmp	monitor

	.section .far,"ax"
monitor:
	jsr	LOSS_MASK_REFRESH
	tst.w	%d0
	beq.s	.Lcount
	move.w	%d0,%d1			| (b >> 2 | b >> 4) & 3: shoulders, arms
	lsr.w	#2,%d1
	or.w	%d0,%d1
	lsr.w	#2,%d1
	andi.w	#3,%d1
	beq.s	.Lguns
	lea	LIMB_LOSS_STATES - 4,%a0
	bra.s	.Lpick
.Lguns:	andi.w	#3,%d0			| only the side parts: no reaction
	beq.s	.Ltail
	move.w	%d0,%d1
	lea	GUN_LOSS_STATES - 4,%a0
.Lpick:	add.w	%d1,%d1
	add.w	%d1,%d1
	move.l	0(%a0,%d1.w),OBJ_STATE(%a4)
	bra.s	.Ltail
.Lcount:
	move.w	BOSS_PHASE_FRAMES(%a4),%d1
	bmi.s	.Ltail
	addq.w	#1,%d1
	move.w	%d1,BOSS_PHASE_FRAMES(%a4)
	cmpi.w	#PHASE_FRAME_LIMIT,%d1
	bls.s	.Lhp
	cmpi.w	#PHASE_HP_CAP,BOSS_HIT_POINTS(%a4)
	ble.s	.Lend
	move.w	#PHASE_HP_CAP,BOSS_HIT_POINTS(%a4)
	bra.s	.Lend
.Lhp:	cmpi.w	#PHASE_HP_LOW,BOSS_HIT_POINTS(%a4)
	bgt.s	.Ltail
.Lend:	move.l	#PHASE_END_STATE,OBJ_STATE(%a4)
.Ltail:	jmp	STATE_TAIL
