| Level-out: the pitch falls back to 0 by 336 a frame while the flyer
| closes on the plane without the ground's scroll. The body every state's
| frame ends in follows at its own address: laser damage, shadow, sprite,
| the visibility box, the hiding under layer-3 tiles and the lock test.
#include "pitch_flyer.inc"

	jmp	level

	.org	PF_BODY - PF_LEVEL_OUT
body:	move.w	#52,%d0
	cmpi.l	#0x10000,16(%a4)
	ble.s	1f
	addi.w	#128,%d0
1:	move.w	%d0,70(%a4)
	jsr	0x030798
	tst.w	%d1
	beq.s	2f
	move.w	%d1,%d0
	andi.w	#0x3FFF,%d0
	sub.w	%d0,54(%a4)
	bmi	6f			| destroyed: the game's own code (not carried)
	tst.w	58(%a4)
	bpl.s	2f
	move.w	#1,58(%a4)
2:	move.w	70(%a4),%d3
	bsr	sprite
	jsr	0x02B310
	move.w	70(%a4),%d3
	tst.w	58(%a4)
	bmi.s	3f
	subq.w	#1,58(%a4)
	bmi.s	3f
	moveq	#2,%d3
3:	bsr	sprite
	jsr	0x029BD8
	move.w	%d0,36(%a4)
	move.w	%d1,38(%a4)
	move.w	%d4,68(%a4)
	move.l	8(%a4),%d0
	move.l	12(%a4),%d1
	jsr	PF_BOX_TEST
	tst.l	%d0
	beq.s	4f
	lea	60(%a4),%a0
	jsr	0x030884
	clr.w	(%a4)
	rts
4:	cmpi.l	#0x10000,16(%a4)
	ble.s	5f
	move.w	36(%a4),%d0
	move.w	38(%a4),%d1
	jsr	0x025B6A
	bne.s	6f			| hidden under the tiles: no lock test
5:	move.w	36(%a4),%d0
	move.w	38(%a4),%d1
	move.w	#4,%d2
	move.w	68(%a4),%d4
	jsr	0x03058A
	move.l	60(%a4),%d0
	andi.l	#0xFF00FF00,%d0
	beq.s	6f
	move.w	#1,PF_LOCKED(%a4)
6:	rts

| The sprite's definition, position and frame: 16 pitch rows of 16 courses.
sprite:	lea	PF_SPRITES,%a0
	movem.l	8(%a4),%d0-%d2
	moveq	#0,%d4
	move.b	PF_PITCH(%a4),%d4
	addq.w	#8,%d4
	andi.w	#0xF0,%d4
	moveq	#0,%d5
	move.b	PF_COURSE(%a4),%d5
	addq.b	#8,%d5
	lsr.w	#4,%d5
	add.w	%d4,%d5
	rts

	.section .far,"ax"
level:	move.w	PF_COURSE(%a4),56(%a4)
	cmpi.l	#256,16(%a4)
	ble	9f			| the game's own code lands it (not carried)
	ANGLE	COSINE_BYTES, PF_PITCH
	asr.l	#6,%d0
	TIMES3
	FOLLOW	PF_SPEED, 2
	ANGLE	SINE_BYTES, PF_PITCH
	neg.l	%d0
	asr.l	#6,%d0
	FOLLOW	32, 3
	COURSE_VELOCITY COSINE_BYTES, 24
	COURSE_VELOCITY SINE_BYTES, 28
	move.l	24(%a4),%d0
	add.l	%d0,8(%a4)
	move.l	28(%a4),%d0
	add.l	%d0,12(%a4)
	move.l	32(%a4),%d0
	add.l	%d0,16(%a4)
	tst.b	PF_PITCH(%a4)
	beq.s	1f
	subi.w	#336,PF_PITCH(%a4)
	bpl.s	1f
	clr.w	PF_PITCH(%a4)
1:	jsr	PF_DRAW
	jmp	body
9:	rts
