| Per-frame hatch update: each hatch still there turns its next side out on
| the cycle, takes the shots on its outward side while armed and at depth
| 0 (a side whose hit points go negative scores, leaves a wreck and gets a
| new frame list), counts its flash down and is drawn, and fires what was
| requested of it.
#include "hatch_carrier.inc"

	jmp	update

	.section .far,"ax"
update:
	moveq	#0,%d6
	moveq	#7,%d7
	lea	HC_HATCHES(%a4),%a2
.Lhatch:
	tst.b	HH_GONE(%a2)
	bne	.Lnext
	tst.b	HC_ARMED(%a4)
	beq	.Ldraw
	| the turn: next side out at 99, the animation's step over 99..64
	cmpi.w	#99,HH_TIMER(%a2)
	bne.s	1f
	move.w	HH_SIDE(%a2),%d0
	addq.w	#1,%d0
	andi.w	#3,%d0
	move.w	%d0,HH_SIDE(%a2)
	clr.w	HH_STEP(%a2)
	clr.w	HH_WORD_2(%a2)
1:	move.w	HH_TIMER(%a2),%d0
	subi.w	#64,%d0
	cmpi.w	#99 - 64,%d0
	bhi.s	.Ldamage
	moveq	#35,%d1
	sub.w	%d0,%d1
	andi.l	#0xFFFF,%d1
	cmpi.w	#4,%d1
	bls.s	2f
	divu.w	#5,%d1
	bra.s	3f
2:	moveq	#0,%d1
3:	andi.w	#0x3FFF,%d1
	move.w	%d1,HH_STEP(%a2)
	bra	.Ldraw

.Ldamage:
	moveq	#3,%d2
	and.w	HH_SIDE(%a2),%d2
	add.w	%d2,%d2
	lea	HH_SIDE_HP(%a2,%d2.w),%a1
	tst.w	(%a1)
	bmi	.Ldraw
	tst.l	HC_POS_Z(%a4)
	bne	.Ldraw
	move.w	HH_NUMBER(%a2),%d6
	move.w	(HC_HATCH_DX,%d6.w*2),%d0
	ext.l	%d0
	lsl.w	#8,%d0
	add.l	HC_POS_X(%a4),%d0
	move.l	%d0,HC_SCRATCH_X(%a4)
	move.l	%d0,%d2
	subi.l	#1024,%d2
	move.l	%d0,%d3
	addi.l	#1024,%d3
	move.w	(HC_HATCH_DY,%d6.w*2),%d0
	ext.l	%d0
	lsl.w	#8,%d0
	add.l	HC_POS_Y(%a4),%d0
	add.l	HC_Y_OFFSET(%a4),%d0
	move.l	%d0,HC_SCRATCH_Y(%a4)
	move.l	%d0,%d4
	subi.l	#1536,%d4
	move.l	%d0,%d5
	addi.l	#1536,%d5
	| the box step: shots first, the players' contact when no shot hit
	movem.l	%d6-%d7/%a2,-(%sp)
	jsr	HC_SHOT_TEST
	tst.w	%d1
	bne.s	4f
	jsr	HC_CONTACT
4:	movem.l	(%sp)+,%d6-%d7/%a2
	move.w	%d1,%d0
	andi.w	#0x3FFF,%d0
	beq	.Ldraw
	move.w	HH_SIDE(%a2),%d3
	andi.w	#3,%d3
	add.w	%d3,%d3
	lea	HH_SIDE_HP(%a2,%d3.w),%a1
	| a hatch hit while its flash runs loses the side outright
.Lhit:	sub.w	%d0,(%a1)
	bmi.s	.Ldestroyed
	tst.w	HH_FLASH(%a2)
	bpl.s	.Lhit
	move.w	#1,HH_FLASH(%a2)
	bra	.Ldraw

.Ldestroyed:
	andi.w	#0xC000,%d1
	move.l	#0x1000,%d0
	jsr	HC_SCORE
	addq.w	#2,HC_KILL_TALLY
	bsr	wreck
	bsr	frame_list

.Ldraw:
	move.w	HC_ATTR(%a4),%d3
	move.w	HH_FLASH(%a2),%d0
	bmi.s	5f
	subq.w	#1,%d0
	move.w	%d0,HH_FLASH(%a2)
	bmi.s	5f
	move.w	#2,%d3
5:	bsr	draw
.Lnext:	lea	HC_HATCH_BYTES(%a2),%a2
	dbra	%d7,.Lhatch
	rts

| The hatch's wreck: a type-11 object in the enemy pool's tail with the
| hatch's sprite and offset, following the carrier's position.
wreck:
	move.w	HH_NUMBER(%a2),%d0
	lsl.w	#3,%d0
	andi.w	#0x38,%d0
	movea.l	(HC_WRECKS,%d0.w),%a0
	move.l	(HC_WRECKS + 4,%d0.w),%d0
	movem.l	%d3-%d7/%a1,-(%sp)
	moveq	#HC_WRECK_TYPE,%d3
	move.w	HC_ATTR(%a4),%d4
	swap	%d4
	move.w	%d0,%d4
	bsr	claim
	move.l	%a1,%d5
	beq.s	1f
	move.l	%a0,100(%a1)
	lea	HC_POS_X(%a4),%a0
	move.l	%a0,96(%a1)
1:	movem.l	(%sp)+,%d3-%d7/%a1
	rts

claim:	ALLOCATE ENEMY_TAIL_FIRST, ENEMY_TAIL_RECORDS, ENEMY_SIZE, ENEMY_TOGGLE, ENEMY_HANDLERS

| The frame list by the sides lost, counted from the outward one.
frame_list:
	moveq	#0,%d4
	moveq	#0,%d2
	moveq	#3,%d3
	move.w	HH_SIDE(%a2),%d5
1:	tst.w	HH_SIDE_HP(%a2,%d5.w*2)
	bpl.s	2f
	bset	%d2,%d4
2:	addq.w	#1,%d5
	andi.w	#3,%d5
	addq.w	#1,%d2
	dbra	%d3,1b
	move.w	HH_SIDE(%a2),%d5
	moveq	#0,%d2
	tst.w	%d5
	beq.s	3f
	moveq	#4,%d2
	sub.w	%d5,%d2
3:	lsl.w	#3,%d2
	lea	HC_FRAME_LISTS + 7 * HC_FRAME_LIST_BYTES,%a0
	cmpi.b	#1,%d4
	bne.s	4f
	lea	HC_FRAME_LISTS,%a0
	bra.s	.Lset
4:	cmpi.b	#3,%d4
	bne.s	5f
	lea	HC_FRAME_LISTS + 2 * HC_FRAME_LIST_BYTES,%a0
	bra.s	.Lset
5:	cmpi.b	#5,%d4
	bne.s	6f
	lea	HC_FRAME_LISTS + 1 * HC_FRAME_LIST_BYTES,%a0
	bra.s	.Lset
6:	cmpi.b	#7,%d4
	bne.s	7f
	lea	HC_FRAME_LISTS + 3 * HC_FRAME_LIST_BYTES,%a0
	bra.s	.Lset
7:	cmpi.b	#9,%d4
	bne.s	8f
	lea	HC_FRAME_LISTS + 5 * HC_FRAME_LIST_BYTES,%a0
	bra.s	.Lset
8:	cmpi.b	#11,%d4
	bne.s	9f
	lea	HC_FRAME_LISTS + 6 * HC_FRAME_LIST_BYTES,%a0
	bra.s	.Lset
9:	cmpi.b	#13,%d4
	bne.s	10f
	lea	HC_FRAME_LISTS + 7 * HC_FRAME_LIST_BYTES,%a0
	bra.s	.Lset
10:	cmpi.b	#15,%d4
	beq.s	11f
	moveq	#-1,%d0
	move.l	%d0,HH_SIDE_HP(%a2)
	move.l	%d0,HH_SIDE_HP + 4(%a2)
11:	lea	HC_FRAME_LISTS + 4 * HC_FRAME_LIST_BYTES,%a0
.Lset:	adda.w	%d2,%a0
	adda.w	%d2,%a0
	move.l	%a0,HH_FRAME_LIST(%a2)
	rts

| The hatch's sprites: on the flat list and its shot while armed at depth
| 0, else in depth; then anchored to layer 2.
draw:
	move.l	%d3,HC_SCRATCH_ATTR(%a4)
	move.w	HH_SIDE(%a2),%d2
	lsl.w	#3,%d2
	add.w	HH_STEP(%a2),%d2
	movea.l	HH_FRAME_LIST(%a2),%a0
	move.w	(%a0,%d2.w*2),%d5
	move.w	%d5,HC_SCRATCH_FRAME(%a4)
	move.w	HH_NUMBER(%a2),%d6
	move.w	(HC_HATCH_DX,%d6.w*2),%d0
	ext.l	%d0
	asl.l	#8,%d0
	move.w	(HC_HATCH_DY,%d6.w*2),%d1
	ext.l	%d1
	asl.l	#8,%d1
	add.l	HC_POS_X(%a4),%d0
	add.l	HC_POS_Y(%a4),%d1
	add.l	HC_Y_OFFSET(%a4),%d1
	move.l	%d0,HC_SCRATCH_X(%a4)
	move.l	%d1,HC_SCRATCH_Y(%a4)
	lea	HC_HATCH_SPRITES,%a0
	tst.b	HC_ARMED(%a4)
	beq.s	1f
	tst.l	HC_POS_Z(%a4)
	bne.s	1f
	KEEP7A	EMIT_FLAT_H
	bsr	shot
	bra.s	2f
1:	move.l	HC_POS_Z(%a4),%d2
	addi.l	#256,%d2
	KEEP7A	EMIT_DEPTH_B
2:	move.l	HC_SCRATCH_X(%a4),%d0
	move.l	HC_SCRATCH_Y(%a4),%d1
	move.l	HC_POS_Z(%a4),%d2
	move.l	HC_SCRATCH_ATTR(%a4),%d3
	move.w	HC_SCRATCH_FRAME(%a4),%d5
	lea	HC_HATCH_SPRITES,%a0
	KEEP7A	EMIT_LAYER2
	rts

| The hatch's shot, while shots are allowed: a cancelled request is
| cleared; outside the turn the request's kind is looked up. The shots
| themselves are the interpreter's: the cases make none.
shot:
	tst.w	HC_SHOT_CANCEL
	bne.s	9f
	btst	#7,HH_SHOT + 1(%a2)
	beq.s	1f
	clr.w	HH_SHOT(%a2)
	rts
1:	move.w	HH_TIMER(%a2),%d0
	subi.w	#64,%d0
	cmpi.w	#99 - 64,%d0
	bls.s	9f
	move.w	HH_SHOT(%a2),%d0
	andi.w	#3,%d0
	move.w	(HC_SHOT_KINDS,%d0.w*2),%d0
	cmpi.w	#HC_KIND_NONE,%d0
	beq.s	9f
	cmpi.w	#HC_KIND_NEAR,%d0
	bne.s	9f
	clr.w	HH_SHOT(%a2)
	| no shot within 108 screen units of the camera's x
	move.l	HC_SCRATCH_X(%a4),%d0
	sub.l	HC_CAMERA_X,%d0
	asr.l	#8,%d0
	tst.w	%d0
	bpl.s	2f
	neg.w	%d0
2:	cmpi.w	#108,%d0
9:	rts
