| The rotating-part boss's geometry, once a frame: every present part eases
| toward its targets and gets its pivot, link step, direction from the
| body, tip and (unless headless or held) head; thrown shards slow down
| and start falling; falling shards drift, spin and drop; forming parts
| count down.
#include "rotor.inc"

#define COS 0x00A454
#define SIN 0x00A3F6

	moveq	#0,%d7
	lea	RT_PARTS(%a4),%a3
part:	cmpi.w	#1,RT_STATUS(%a3)
	bhi	next_part
	move.w	RT_RADIUS(%a3),%d0
	move.w	RT_RATES(%a4),%d1
	move.w	RT_T_RADIUS(%a3),%d2
	jsr	RT_EASE_WORD
	move.w	%d0,RT_RADIUS(%a3)
	move.w	RT_ORBIT(%a3),%d0
	move.w	RT_RATES + 2(%a4),%d1
	move.w	RT_T_ORBIT(%a3),%d2
	jsr	RT_EASE_ANGLE
	move.w	%d0,RT_ORBIT(%a3)
	move.w	RT_ARM(%a3),%d0
	move.w	RT_RATES + 4(%a4),%d1
	move.w	RT_T_ARM(%a3),%d2
	jsr	RT_EASE_ANGLE
	move.w	%d0,RT_ARM(%a3)

	move.b	RT_RADIUS(%a3),%d6	| the orbit vector (P, Q) in d4, d5
	ext.w	%d6
	move.w	RT_ORBIT(%a3),%d0
	asr.w	#4,%d0
	jsr	COS
	asr.l	#6,%d0
	muls.w	%d6,%d0
	move.l	%d0,%d4
	move.w	RT_ORBIT(%a3),%d0
	asr.w	#4,%d0
	jsr	SIN
	asr.l	#6,%d0
	muls.w	%d6,%d0
	move.l	%d0,%d5
	move.l	%d4,%d0
	clr.b	%d0
	move.l	%d0,RT_PIVOT_X(%a3)
	move.l	%d5,%d0
	clr.b	%d0
	move.l	%d0,RT_PIVOT_Y(%a3)

	move.w	RT_ARM(%a3),%d0		| the arm: cosine in d6, sine on the stack
	asr.w	#4,%d0
	jsr	COS
	move.l	%d0,%d6
	asr.l	#3,%d0
	clr.b	%d0
	add.l	%d0,RT_PIVOT_X(%a3)
	move.w	RT_ARM(%a3),%d0
	asr.w	#4,%d0
	jsr	SIN
	move.l	%d0,-(%sp)
	asr.l	#3,%d0
	clr.b	%d0
	add.l	%d0,RT_PIVOT_Y(%a3)

	asr.l	#2,%d4
	clr.b	%d4
	move.l	%d4,RT_LINK_X(%a3)
	asr.l	#2,%d5
	clr.b	%d5
	move.l	%d5,RT_LINK_Y(%a3)

	lea	RT_BASE_TABLE,%a0	| the direction of the part from the body
	move.l	(%a0,%d7.w*8),%d4
	add.l	OBJ_POS_X(%a4),%d4
	move.l	4(%a0,%d7.w*8),%d5
	add.l	OBJ_POS_Y(%a4),%d5
	move.l	OBJ_POS_Z(%a4),%d1
	asr.l	#8,%d1
	addi.w	#64,%d1
	bne.s	1f
	illegal				| the divide would trap: no case comes here
1:	move.l	%d4,%d0
	sub.l	RT_CAMERA_X,%d0
	divs.w	%d1,%d0
	ext.l	%d0
	move.l	%d4,%d2
	add.l	RT_PIVOT_X(%a3),%d2
	sub.l	RT_CAMERA_X,%d2
	asr.l	#3,%d2
	move.l	%d5,%d3
	add.l	RT_PIVOT_Y(%a3),%d3
	asr.l	#3,%d3
	divs.w	%d1,%d5
	ext.l	%d5
	move.l	%d5,%d1
	jsr	0x00AFA4
	andi.w	#0xFF,%d0
	move.w	%d0,RT_DIRECTION(%a3)

	move.l	%d6,%d0			| the tip: 25/64 of the arm vector
	bsr	tip_share
	add.l	RT_PIVOT_X(%a3),%d0
	move.l	%d0,RT_TIP_X(%a3)
	move.l	(%sp),%d0
	bsr	tip_share
	add.l	RT_PIVOT_Y(%a3),%d0
	move.l	%d0,RT_TIP_Y(%a3)

	tst.b	RT_HEADLESS(%a3)
	bne	8f
	tst.b	RT_HEAD_HOLD(%a3)
	bne	8f
	move.l	%d6,%d0			| the head: 5/8 of it
	bsr	head_share
	add.l	RT_PIVOT_X(%a3),%d0
	move.l	%d0,RT_HEAD_X(%a3)
	move.l	(%sp),%d0
	bsr	head_share
	add.l	RT_PIVOT_Y(%a3),%d0
	move.l	%d0,RT_HEAD_Y(%a3)
	move.w	RT_RECOIL(%a3),%d0
	beq.s	2f
	lea	RT_RECOIL_TABLE,%a0	| pushed back against the head's direction
	move.w	(%a0,%d0.w*2),%d4
	subq.w	#1,RT_RECOIL(%a3)
	move.w	RT_HEAD(%a3),%d0
	asr.w	#4,%d0
	addi.w	#512,%d0
	jsr	COS
	asr.l	#6,%d0
	muls.w	%d4,%d0
	clr.b	%d0
	add.l	%d0,RT_HEAD_X(%a3)
	move.w	RT_HEAD(%a3),%d0
	asr.w	#4,%d0
	addi.w	#512,%d0
	jsr	SIN
	asr.l	#6,%d0
	muls.w	%d4,%d0
	clr.b	%d0
	add.l	%d0,RT_HEAD_Y(%a3)
2:	move.w	RT_HEAD(%a3),%d0
	move.w	RT_RATES + 6(%a4),%d1
	move.w	RT_T_HEAD(%a3),%d2
	jsr	RT_EASE_ANGLE
	move.w	%d0,RT_HEAD(%a3)
8:	addq.l	#4,%sp
next_part:
	lea	RT_PART_SIZE(%a3),%a3
	addq.w	#1,%d7
	cmpi.w	#4,%d7
	blt	part

	moveq	#0,%d7			| thrown shards
	lea	RT_SHARDS(%a4),%a3
shard:	cmpi.b	#1,RT_S_STATE(%a3)
	bne.s	5f
	tst.w	RT_INERT(%a4)
	beq.s	1f
	illegal				| left to the interpreter: no case comes here
1:	cmpi.b	#RT_THROWN_LIMIT,RT_S_TIMER(%a3)
	bcs.s	2f
	illegal				| left to the interpreter: no case comes here
2:	move.l	RT_S_VX(%a3),%d0
	asr.l	#4,%d0
	sub.l	%d0,RT_S_VX(%a3)
	move.l	RT_S_VY(%a3),%d1
	asr.l	#4,%d1
	sub.l	%d0,RT_S_VY(%a3)	| the x velocity's share, as the game does
	subq.b	#1,RT_S_TIMER(%a3)
	bne.s	4f
	move.b	#2,RT_S_STATE(%a3)
	move.l	RT_RNG_STATE,%d2
	ror.l	%d7,%d2
	andi.w	#0x1F,%d2
	addi.w	#50,%d2
	move.b	%d2,RT_S_TIMER(%a3)
	move.w	#64,RT_S_SPIN(%a3)
	btst	#0,%d7
	beq.s	3f
	move.w	#-64,RT_S_SPIN(%a3)
3:	clr.w	RT_S_FALL(%a3)
4:	move.l	RT_S_VX(%a3),%d2
	add.l	%d2,RT_S_X(%a3)
	move.l	RT_S_VY(%a3),%d2
	add.l	%d2,RT_S_Y(%a3)
5:	lea	RT_SHARD_SIZE(%a3),%a3
	addq.w	#1,%d7
	cmpi.w	#4,%d7
	blt.s	shard

	moveq	#0,%d7			| falling shards
	lea	RT_SHARDS(%a4),%a3
1:	cmpi.b	#2,RT_S_STATE(%a3)
	bne.s	2f
	move.l	RT_S_VX(%a3),%d0
	asr.l	#6,%d0
	sub.l	%d0,RT_S_VX(%a3)
	move.l	RT_GROUND_SCROLL_DY,%d0
	sub.l	RT_S_VY(%a3),%d0
	asr.l	#6,%d0
	add.l	%d0,RT_S_VY(%a3)
	move.w	RT_S_SPIN(%a3),%d0
	add.w	%d0,RT_S_SPIN_A(%a3)
	add.w	%d0,RT_S_SPIN_B(%a3)
	move.l	RT_S_VX(%a3),%d0
	add.l	%d0,RT_S_X(%a3)
	move.l	RT_S_VY(%a3),%d0
	add.l	%d0,RT_S_Y(%a3)
	addq.l	#8,RT_S_FALL(%a3)
	move.l	RT_S_FALL(%a3),%d0
	add.l	%d0,RT_S_DEPTH(%a3)
	subq.b	#1,RT_S_TIMER(%a3)
	bne.s	2f
	move.b	#3,RT_S_STATE(%a3)
2:	lea	RT_SHARD_SIZE(%a3),%a3
	addq.w	#1,%d7
	cmpi.w	#4,%d7
	blt.s	1b

	moveq	#0,%d7			| forming parts
	lea	RT_PARTS(%a4),%a3
1:	cmpi.w	#1,RT_STATUS(%a3)
	bne.s	3f
	tst.w	RT_FORM_TIMER(%a3)
	bne.s	2f
	clr.w	RT_STATUS(%a3)
	bra.s	3f
2:	subq.w	#1,RT_FORM_TIMER(%a3)
3:	lea	RT_PART_SIZE(%a3),%a3
	addq.w	#1,%d7
	cmpi.w	#4,%d7
	blt.s	1b
	rts

| d0 := (d0 >> 1) - (d0 >> 3) + (d0 >> 6), low byte cleared. Uses d1.
tip_share:
	move.l	%d0,%d1
	asr.l	#3,%d1
	move.l	%d0,-(%sp)
	asr.l	#1,%d0
	sub.l	%d1,%d0
	move.l	(%sp)+,%d1
	asr.l	#6,%d1
	add.l	%d1,%d0
	clr.b	%d0
	rts

| d0 := (d0 >> 1) + (d0 >> 3), low byte cleared. Uses d1.
head_share:
	move.l	%d0,%d1
	asr.l	#3,%d1
	asr.l	#1,%d0
	add.l	%d1,%d0
	clr.b	%d0
	rts
