| The record's animation drawn 12 units behind its heading, one frame of
| its table a call, by heading in sixteen directions.
#include "type73.h"

	jmp	body
	.section .far,"ax"
body:
	move.w	#128,%d0
	moveq	#12,%d1
	lea	BH_ANIM(%a4),%a3
	move.b	OBJ_HEADING(%a4),%d5
	move.b	OBJ_HEADING(%a4),%d0
	addi.b	#128,%d0
	jsr	0x04B65C
	add.l	OBJ_POS_X(%a4),%d0
	add.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	addi.l	#256,%d2
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	movea.l	4(%a3),%a0
	addq.w	#1,(%a3)
	move.w	(%a3),%d6
	move.w	(%a0,%d6.w*2),%d6
	bpl.s	1f
	moveq	#0,%d6
	clr.w	(%a3)
1:	swap	%d3
	move.w	2(%a3),%d3
	cmpi.w	#1,%d3
	bne.s	2f
	move.w	%d6,%d3
	mulu.w	#96,%d6
	move.b	OBJ_HEADING(%a4),%d5
	andi.w	#0xFF,%d5
	addq.w	#8,%d5
	lsr.w	#4,%d5
	andi.w	#15,%d5
	lsl.w	#5,%d3
	swap	%d3
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	andi.w	#0xC0,%d3
	addi.w	#0x12,%d3
	movea.l	8(%a3),%a0
	adda.w	%d6,%a0
	movea.l	12(%a3),%a3
	cmpa.l	#BH_DRAW,%a3
	bne.s	2f
	jmp	BH_DRAW
2:	rts				| other modes and draws are the game's own
