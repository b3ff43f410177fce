| The side fighter's weave: 128 frames along the cosine in depth and in y,
| drawn with its animated part; a lock turns it into an evasion. At the
| end it aims: its climb, colours, heading and target, and the flat tick.
#include "fighter.inc"

	jmp	weave

	.section .far,"ax"
weave:	move.b	SF_WEAVE(%a4),%d0
	tst.b	SF_ALERT(%a4)
	beq.s	1f
	cmpi.b	#48,%d0
	bhi.s	2f
	jmp	SF_EVADE_LOOP
2:	jmp	SF_EVADE_DROP
1:	addq.b	#1,%d0
	move.b	%d0,SF_WEAVE(%a4)
	bmi	ended
	moveq	#0,%d1
	move.b	%d0,%d1
	move.w	(COSINE_BYTES,%d1.w*2),%d2
	ext.l	%d2
	move.l	%d2,%d3			| the depth, never below the players' plane
	addi.l	#0x3F00,%d3
	bpl.s	3f
	moveq	#0,%d3
3:	move.l	%d3,%d0
	sub.l	OBJ_POS_Z(%a4),%d0
	move.l	%d0,OBJ_VEL_Z(%a4)
	move.l	%d3,OBJ_POS_Z(%a4)
	asr.w	#8,%d2
	muls.w	SF_SPEED_LOW(%a4),%d2
	move.l	%d2,%d3
	asr.l	#7,%d2
	asr.l	#8,%d3
	add.l	%d3,%d2
	add.l	%d2,OBJ_POS_Y(%a4)
	move.l	%d2,OBJ_VEL_Y(%a4)
	move.l	OBJ_VEL_X(%a4),%d0
	add.l	%d0,OBJ_POS_X(%a4)
	WEAVE_DRAW killed

ended:	move.l	SF_SPEED(%a4),%d0
	neg.l	%d0
	move.l	%d0,%d1
	asr.l	#1,%d0
	asr.l	#2,%d1
	add.l	%d1,%d0
	move.l	%d0,OBJ_VEL_Y(%a4)
	move.l	#SF_AIM,OBJ_STATE(%a4)
	move.w	#28,OBJ_SPRITE_ATTR(%a4)
	tst.b	SF_ITEM(%a4)
	beq.s	4f
	move.w	#60,OBJ_SPRITE_ATTR(%a4)
4:	move.w	#6,SF_TIMER(%a4)
	move.w	#0xC000,OBJ_HEADING(%a4)
	move.w	#0xC000,SF_COURSE(%a4)
	clr.l	OBJ_POS_Z(%a4)
	clr.l	OBJ_VEL_Z(%a4)
	jsr	SF_NEARER_PLAYER
	move.l	%a1,SF_TARGET(%a4)
	jsr	SF_TICK_FLAT
	rts
| A kill is the interpreter's; no case comes here.
killed:	illegal
