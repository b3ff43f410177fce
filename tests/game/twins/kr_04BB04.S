| Effect sprite, animating: each frame of the table shown for its duration
| + 1 frames, drawn in depth, kept in place in the world as the screen
| scrolls; after the last frame the effect ends.
#include "effect_sprites.h"

	jmp	step

	.section .far,"ax"
step:	subq.w	#1,ANIM_TIMER(%a4)
	bpl.s	1f
	move.w	ANIM_FRAME(%a4),%d0
	addq.w	#1,%d0
	movea.l	ANIM_TABLE(%a4),%a0
	cmp.w	(%a0),%d0
	bls.s	2f
	clr.w	OBJ_TYPE(%a4)
	rts
2:	move.w	%d0,ANIM_FRAME(%a4)
	move.w	(%a0,%d0.w*2),ANIM_TIMER(%a4)
1:	movem.l	OBJ_POS_X(%a4),%d0-%d2
	moveq	#10,%d3
	move.w	ANIM_FRAME(%a4),%d5
	subq.w	#1,%d5
	movea.l	ANIM_SPRITE(%a4),%a0
	jsr	0x029EDC
	move.l	ES_CAMERA_DY,%d0
	sub.l	%d0,OBJ_POS_Y(%a4)
	rts
