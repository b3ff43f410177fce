| Diving enemy draw mode 1: the body angle's sprite at any depth and the
| animated part beside it, a step of its animation.
#include "pools.h"
#include "dive.h"

	jmp	draw

	.section .far,"ax"
draw:	moveq	#0,%d5
	move.b	DV_BODY(%a4),%d5
	addq.w	#8,%d5
	lsr.w	#4,%d5
	andi.w	#15,%d5
	move.w	%d5,-(%sp)
	lea	0xC2902,%a0
	movem.l	OBJ_POS_X(%a4),%d0-%d2
	jsr	0x029BD8
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	move.b	%d4,OBJ_CLASS_WORD(%a4)
	move.w	(%sp)+,%d0
	mulu.w	#6,%d0
	lea	DV_PART_TABLE,%a0
	adda.l	%d0,%a0
	move.w	(%a0)+,%d5
	moveq	#0,%d0
	move.l	(%a0),%d1
	lea	DV_ANIM(%a4),%a3
	add.l	OBJ_POS_X(%a4),%d0
	add.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	jsr	0x047E32
	jmp	DV_VISIBILITY
