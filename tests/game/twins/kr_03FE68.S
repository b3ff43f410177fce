| The side fighter's start: its side speed, the animation record of its
| weave part, hit points and speed by difficulty, the side it enters from,
| its fields, then the first frame of the side entry or of the diving
| entry (whose later frames are the interpreter's).
#include "animation.inc"
#include "fighter.inc"

#define DIFFICULTY_SPEED 704

	jmp	start

	.section .far,"ax"
start:	moveq	#7,%d0
	and.b	SF_SIDE_SPEED_ROW(%a4),%d0
	move.w	(SF_SIDE_SPEEDS,%d0.w*2),%d0
	ext.l	%d0
	move.l	%d0,SF_SIDE_SPEED(%a4)
	lea	SF_ANIM(%a4),%a3
	moveq	#3,%d0
	moveq	#6,%d1
	jsr	setup
	clr.w	214(%a4)
	clr.w	SF_ALERT(%a4)
	clr.w	SF_ALT_SPRITES(%a4)
	clr.w	SF_BANKING(%a4)
	clr.w	110(%a4)
	clr.w	104(%a4)
	move.w	#44,OBJ_SPRITE_ATTR(%a4)
	tst.b	SF_ITEM(%a4)
	beq.s	1f
	move.w	#62,OBJ_SPRITE_ATTR(%a4)
1:	move.w	SF_DIFFICULTY,%d0
	add.w	%d0,%d0
	ext.l	%d0
	addi.l	#DIFFICULTY_SPEED,%d0
	move.l	%d0,SF_SPEED(%a4)
	move.l	%d0,SF_BASE_SPEED(%a4)
	move.w	SF_DIFFICULTY,%d0
	asr.w	#1,%d0
	addq.w	#8,%d0
	move.w	%d0,SF_HIT_POINTS(%a4)
	tst.l	OBJ_POS_X(%a4)
	bpl.s	2f
	st	SF_FROM_LEFT(%a4)
	move.l	#384,OBJ_VEL_X(%a4)
	moveq	#0,%d0
	bra.s	3f
2:	clr.b	SF_FROM_LEFT(%a4)
	move.l	#-384,OBJ_VEL_X(%a4)
	move.w	#0x8000,%d0
3:	move.w	%d0,OBJ_HEADING(%a4)
	clr.w	SF_WEAVE(%a4)
	clr.w	SF_BANK(%a4)
	clr.w	SF_POSE(%a4)
	move.l	#0x8100,OBJ_POS_Z(%a4)
	move.l	#4096,SF_HALF_W(%a4)
	move.l	#4096,SF_HALF_H(%a4)
	clr.l	OBJ_VEL_Y(%a4)
	clr.l	OBJ_VEL_Z(%a4)
	move.w	#-1,OBJ_HIT_FLASH(%a4)
	clr.l	OBJ_LOCKS(%a4)
	st	SF_VOLLEY(%a4)
	clr.b	SF_VOLLEY+1(%a4)
	move.w	#64,SF_TIMER(%a4)
	move.w	#0x4000,SF_COURSE(%a4)
	tst.b	SF_ENTRY(%a4)
	bne.s	diving
	move.l	#SF_TURN_IN,OBJ_STATE(%a4)
	jmp	SF_TURN_IN

diving:	move.l	#SF_DIVING_ENTRY,OBJ_STATE(%a4)
	move.w	#0xC000,SF_COURSE(%a4)
	move.w	#256,%d1
	bsr.s	turn
	move.l	OBJ_POS_X(%a4),%d0	| within 21 pixels of x = 0 to the right
	move.l	%d0,%d1
	asr.l	#1,%d1
	add.l	%d1,%d0
	asr.l	#8,%d0
	cmpi.w	#32,%d0
	bhi.s	4f
	move.l	#SF_DIVING_LOW,OBJ_STATE(%a4)
	move.l	SF_SPEED(%a4),%d0
	move.l	%d0,%d1
	asr.l	#2,%d1
	add.l	%d1,%d0
	move.l	%d0,SF_SPEED(%a4)
	move.w	#1024,%d1
	bsr.s	turn
	cmpi.b	#0xC0,OBJ_HEADING(%a4)
	bne.s	4f
	move.l	#SF_DIVING_TURNED,OBJ_STATE(%a4)
4:	move.l	SF_SPEED(%a4),%d2
	moveq	#0,%d6
	move.b	OBJ_HEADING(%a4),%d6
	jsr	SF_STEER
	jsr	SF_TICK_DEPTH
	rts

| The heading turns toward 0xC0 by at most d1.w.
turn:	move.w	OBJ_HEADING(%a4),%d0
	move.b	#0xC0,%d2
	jsr	SF_TURN
	move.w	%d0,OBJ_HEADING(%a4)
	rts

setup:	ANIMATION_SETUP
