| The boss's two animated body sprites: each of its two animation records
| stepped at its side of the body, both facing the same way.
#include "boss_wings.h"
#include "animation.h"

| The sprite at \dx from the boss through the animation record at \record.
.macro	ANIMATED dx, record
	movem.l	OBJ_POS_X(%a4),%d0-%d2
	addi.l	#\dx,%d0
	addi.l	#ANIM_SPRITES_DY,%d1
	addi.l	#ANIM_SPRITES_DZ,%d2
	moveq	#0,%d3
	move.w	#ANIM_SPRITES_DIRECTION,%d5
	lea	\record(%a4),%a3
.endm

	jmp	sprites

	.section .far,"ax"
sprites:
	ANIMATED -ANIM_SPRITES_DX, BOSS_ANIM_1
	jsr	ANIMATION_STEP
	ANIMATED ANIM_SPRITES_DX, BOSS_ANIM_2
	jmp	ANIMATION_STEP
