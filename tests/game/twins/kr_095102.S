| An element launched from the first free slot at the object's place, in
| the direction of its spawn byte's table entry at the launch speed, with
| its sound.
#include "reach.h"
#include "sound.inc"

	jmp	launch			| the direction table follows at 0x095174

	.section .far,"ax"
launch:	lea	RC_SLOTS(%a4),%a1
	moveq	#RC_SLOT_COUNT - 1,%d0
1:	tst.w	(%a1)
	beq.s	2f
	lea	RC_SLOT_SIZE(%a1),%a1
	dbf	%d0,1b
	rts
2:	move.w	#1,(%a1)
	move.l	RC_POS_X(%a4),4(%a1)
	move.l	RC_POS_Y(%a4),8(%a1)
	move.l	RC_POS_Z(%a4),%d2
	move.l	%d2,12(%a1)
	moveq	#0,%d0
	move.b	RC_SPAWN_A(%a4),%d0
	lea	RC_DIRECTIONS,%a0
	move.b	(%a0,%d0.w),%d0
	move.b	%d0,2(%a1)
	move.b	%d0,3(%a1)
	move.b	%d0,%d1
	add.w	%d0,%d0
	lea	RC_COSINE,%a0
	move.w	(%a0,%d0.w),%d3
	muls.w	RC_LAUNCH_SPEED(%a4),%d3
	asr.l	#8,%d3
	asr.l	#6,%d3
	move.l	%d3,16(%a1)
	lea	RC_SINE,%a0
	move.w	(%a0,%d0.w),%d3
	muls.w	RC_LAUNCH_SPEED(%a4),%d3
	asr.l	#8,%d3
	asr.l	#6,%d3
	move.l	%d3,20(%a1)
	move.w	#RC_LAUNCH_SOUND,-(%sp)
	bsr	play
	addq.l	#2,%sp
	clr.w	RC_HIT_FLASH(%a4)
	rts

	PLAY_ROUTINE
