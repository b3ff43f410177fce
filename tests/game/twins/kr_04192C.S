| The spinner's body (a4): its aim refreshed every eighth frame while it
| chases, the shots' and the players' damage, its sprite, and the group
| entry of its puffs; once off screen or destroyed (100 points, an
| explosion with its sound) only the puffs go on.
#include "sound.inc"
#include "spinner.inc"

	jmp	body

	.section .far,"ax"
body:	tst.w	SP_CHASE_TIMER(%a4)
	bmi.s	1f
	move.b	SP_AIM_TICK(%a4),%d0
	addq.b	#1,%d0
	andi.b	#7,%d0
	move.b	%d0,SP_AIM_TICK(%a4)
	bne.s	1f
	movea.l	SP_TARGET(%a4),%a1
	tst.b	PLAYER_NO_LOCK(%a1)
	bne.s	1f
	AIM_AT_PLAYER
1:	jsr	DAMAGE_TEST
	tst.w	%d0
	bne	destroyed
	tst.w	%d1
	beq.s	draw
	move.w	%d1,%d0
	andi.w	#DAMAGE_AMOUNT,%d0
	sub.w	%d0,SP_HIT_POINTS(%a4)
	bmi	destroyed
	tst.w	OBJ_HIT_FLASH(%a4)
	bpl.s	draw
	move.w	#2,OBJ_HIT_FLASH(%a4)
draw:	moveq	#0,%d5
	move.b	OBJ_HEADING(%a4),%d5
	addq.b	#4,%d5
	lsr.w	#3,%d5
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	tst.w	OBJ_HIT_FLASH(%a4)
	bmi.s	2f
	subq.w	#1,OBJ_HIT_FLASH(%a4)
	bmi.s	2f
	moveq	#2,%d3
2:	movea.l	SP_SPRITE_SET(%a4),%a0
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	tst.b	SP_SPRITE_VARIANT(%a4)
	bne.s	3f
	jsr	FLAT_FRAME_F
	bra.s	4f
3:	jsr	FLAT_OTHER_F
4:	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	addi.w	#184,%d0
	cmpi.w	#368,%d0
	bhi.s	over
	addi.w	#256,%d1
	cmpi.w	#512,%d1
	bhi.s	over
	PUFF_GROUP
	rts

destroyed:
	move.l	#SP_POINTS,%d0
	jsr	SCORE
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	moveq	#2,%d3
	cmpi.b	#2,SP_SPRITE_VARIANT(%a4)
	bne.s	5f
	moveq	#1,%d3
5:	jsr	ALLOC_EFFECT
	cmpa.w	#0,%a1
	beq.s	over
	move.l	OBJ_VEL_X(%a4),OBJ_VEL_X(%a1)
	move.l	OBJ_VEL_Y(%a4),OBJ_VEL_Y(%a1)
	clr.l	OBJ_VEL_Z(%a1)
	SOUND	SP_SOUND_BLAST
over:	PUFF_GROUP
	move.w	#-1,SP_TRAIL_GATE(%a4)
	move.l	#SP_AFTER,OBJ_STATE(%a4)
	rts

	GATE_ROUTINE
