| After a shot attack: holds the body while it is on screen; then (until
| the phase's 1440th tick) picks a new height about 208 units above the
| target player, within 16..128, and starts the chase toward it.
#include "boss_states.inc"

start:
	jmp	reposition

| The third phase's tick: the frame count, a side part just lost sends the
| body to the state its table names; then the tail.
	.org	ST_TICK - ST_REPOSITION
	jmp	tick

| The state tail that every body state ends in: the movement mode named at
| +124, returning to 0x0444DA, which goes on into the body.
	.org	0x0444D4 - 0x044228
	movea.l	124(%a4),%a0
	jsr	(%a0)
	bra.w	start + 0x0445EA - 0x044228	| the body

	.section .far,"ax"
reposition:
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	OFF_SCREEN 111, 1f
	jmp	ST_TICK
1:	move.l	#ST_NEW_HEIGHT,BS_STATE(%a4)
	move.l	#BOSS_APPROACH_8,BS_MOVEMENT(%a4)
	move.w	BS_RNG,%d0
	asr.w	#3,%d0
	ext.l	%d0
	movea.l	BS_TARGET(%a4),%a0
	add.l	OBJ_POS_Y(%a0),%d0
	addi.l	#0xD000,%d0
	cmpi.l	#4096,%d0
	bge.s	2f
	move.l	#4096,%d0
2:	cmpi.l	#0x8000,%d0
	ble.s	3f
	move.l	#0x8000,%d0
3:	move.l	%d0,BS_POINT_Y(%a4)
	jmp	ST_NEW_HEIGHT

tick:	addq.w	#1,BS_PHASE(%a4)
	jsr	BS_LOSS_MASK_FN
	andi.w	#0x00C0,%d0
	beq.s	1f
	lsr.w	#6,%d0
	subq.w	#1,%d0
	lea	SIDE_LOSS_STATES,%a0
	move.l	(%a0,%d0.w*4),BS_STATE(%a4)
1:	jmp	ST_TAIL
