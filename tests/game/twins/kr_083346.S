| Aims from a point left of and above the object at the target a1: the
| direction byte into +168 (at most 232), +169 cleared.
#include "charge_gun.inc"

	bsr.s	position
	subi.l	#0x4800,%d0
	subi.l	#7680,%d1
	move.l	OBJ_POS_X(%a1),%d2
	move.l	OBJ_POS_Y(%a1),%d3
	jsr	0x00AFA4
	move.b	%d0,168(%a4)
	clr.b	169(%a4)
	andi.w	#0xFF,%d0
	cmpi.b	#231,%d0
	bls.s	1f
	move.b	#232,168(%a4)
1:	rts

position:
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	rts

| The muzzle glow's (0x083042) position of muzzle d6.w, a little in front
| of the gun, and its two sprites.
	.org	CG_MUZZLE_GLOW - 0x083346
	lea	CG_MUZZLES,%a0
	move.w	%d6,%d3
	lsl.w	#3,%d3
	move.w	(%a0,%d3.w),%d0
	ext.l	%d0
	lsl.l	#8,%d0
	add.l	OBJ_POS_X(%a4),%d0
	move.w	2(%a0,%d3.w),%d1
	ext.l	%d1
	lsl.l	#8,%d1
	add.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	subi.l	#512,%d2
	move.l	%d6,-(%sp)
	bsr.s	glow
	move.l	(%sp)+,%d6
	rts


| The two glow sprites of the entry at a3 at d0-d2.
glow:	tst.b	CG_PLAYERS_IN_PLAY
	beq.s	9f
	tst.b	CG_SHOT_CANCEL
	bne.s	9f
	move.w	(%a3),%d5
	bmi.s	9f
	subq.w	#1,(%a3)
	tst.w	%d5
	beq.s	9f
	subq.w	#1,%d5
	cmpi.w	#17,%d5
	ble.s	1f
	btst	#0,%d5			| t - 1 odd: t even
	bne.s	4f
	moveq	#18,%d5
	bra.s	1f
4:	moveq	#19,%d5
1:	add.w	%d5,%d5
	lea	CG_GLOW_FRAMES,%a0
	move.w	(%a0,%d5.w),%d5
	moveq	#CG_GLOW_COLOUR,%d3
	lea	CG_GLOW_SET,%a0
	movem.l	%d0-%d2,-(%sp)
	jsr	0x029B76
	movem.l	(%sp)+,%d0-%d2
	addq.w	#1,2(%a3)
	move.w	2(%a3),%d5
	cmpi.w	#9,%d5
	ble.s	2f
	clr.w	2(%a3)
	clr.w	%d5
	bra.s	3f
2:	lsr.w	#1,%d5
3:	moveq	#CG_GLOW_COLOUR,%d3
	lea	CG_SPARK_SET,%a0
	jmp	0x029B76
9:	rts

