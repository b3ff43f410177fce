| The common update over the player plane: shot damage and hit flash, the
| body and turret on the flat list with their shadows, leaving the screen,
| and the aimed shot. A kill, a locked laser's strike and a shot fired are
| the interpreter's. The effect sprite of the flyer's other steps follows.
#include "gunflyer.inc"

	jmp	common

| The effect sprite: the flyer's animation record, placed by its phase.
	.org	GF_EFFECT_SPRITE - GF_COMMON_UPDATE
	jmp	effect

	.section .far,"ax"
common:	jsr	GF_SHOT_DAMAGE
	tst.w	%d1
	beq.s	1f
	move.w	%d1,%d0
	andi.w	#0x3FFF,%d0
	sub.w	%d0,GF_HIT_POINTS(%a4)
	bmi	interpreted		| destroyed
	tst.b	GF_HIT_FLASH(%a4)
	bpl.s	1f
	move.b	#1,GF_HIT_FLASH(%a4)
1:	jsr	GF_STRIKES
	sne	GF_LOCKED(%a4)
	bne	interpreted
	move.w	GF_ATTR(%a4),%d3
	move.w	%d3,%d7
	tst.b	GF_HIT_FLASH(%a4)
	bmi.s	2f
	subq.b	#1,GF_HIT_FLASH(%a4)
	bmi.s	2f
	move.w	#2,%d3			| the flash colour
	move.w	%d3,%d7
2:	move.l	GF_POS_X(%a4),%d0
	move.l	GF_POS_Y(%a4),%d1
	FRAME16	GF_HEADING(%a4), %d5
	lea	GF_BODY,%a0
	move.l	%d7,-(%sp)
	jsr	GF_FLAT_SPRITE
	move.l	(%sp)+,%d7
	move.w	%d0,GF_SCREEN_X(%a4)
	move.w	%d1,GF_SCREEN_Y(%a4)
	move.w	GF_SCREEN_Y(%a4),%d2
	addi.w	#256,%d2
	cmpi.w	#512,%d2
	bhi	leave
	move.w	GF_SCREEN_X(%a4),%d2
	addi.w	#216,%d2
	cmpi.w	#432,%d2
	bhi	leave
	movem.l	%d3-%d7/%a0,-(%sp)
	jsr	GF_LASERS_FOLLOW
	movem.l	(%sp)+,%d3-%d7/%a0
	move.l	GF_POS_X(%a4),%d0
	move.l	GF_POS_Y(%a4),%d1
	moveq	#0,%d2
	jsr	GF_GROUND_SPRITE
	move.w	%d7,%d3			| the turret
	move.w	GF_GUN_FRAME(%a4),%d0
	lsr.w	#2,%d0
	lsl.w	#2,%d0
	lea	GF_GUN_SETS,%a0
	movea.l	(%a0,%d0.w),%a0
	move.l	GF_POS_X(%a4),%d0
	move.l	GF_POS_Y(%a4),%d1
	FRAME16	GF_GUN_ANGLE(%a4), %d5
	jsr	GF_FLAT_SPRITE
	move.l	GF_POS_X(%a4),%d0
	move.l	GF_POS_Y(%a4),%d1
	moveq	#0,%d2
	jsr	GF_GROUND_SPRITE

| The aimed shot: by the fire clock, near the screen's middle row, the
| target far enough ahead or, behind, near enough on a random frame.
	tst.b	GF_FIRE_CLOCK(%a4)
	bmi	done
	moveq	#15,%d0
	btst	#3,GF_DIFFICULTY+1
	beq.s	3f
	moveq	#7,%d0
3:	and.b	GF_FIRE_CLOCK+1(%a4),%d0
	bne	done
	move.w	GF_SCREEN_X(%a4),%d0
	addi.w	#96,%d0
	cmpi.w	#192,%d0
	bhi	done
	MUZZLE	SINE_BYTES, GF_POS_Y, %d7
	MUZZLE	COSINE_BYTES, GF_POS_X, %d6
	move.l	%d6,%d0
	move.l	%d7,%d1
	movea.l	GF_TARGET(%a4),%a1
	move.l	PLAYER_POS_X(%a1),%d2
	move.l	PLAYER_POS_Y(%a1),%d3
	jsr	GF_DISTANCE
	tst.b	GF_GUN_ANGLE(%a4)
	bpl.s	4f
	cmpi.b	#128,GF_GUN_ANGLE(%a4)
	beq.s	4f
	cmpi.w	#63,%d1			| pointing back: far enough
	ble.s	done
	bra.s	due
4:	btst	#0,GF_RNG_F9		| pointing ahead: near enough, at random
	bne.s	done
	cmpi.w	#159,%d1
	bgt.s	done
due:	moveq	#1,%d4
	move.l	%d6,%d0
	move.l	%d7,%d1
	tst.b	GF_PLAYERS_IN_PLAY
	beq.s	done
	lea	GF_POS_X(%a4),%a0
interpreted:
	illegal
leave:	LEAVE
done:	rts

effect:	tst.b	GF_EFFECT_ON(%a4)
	beq.s	9f
	move.b	GF_PHASE(%a4),%d0
	subq.b	#8,%d0
	bpl.s	5f
	moveq	#0,%d5
	move.w	#0xF800,%d1
	bra.s	6f
5:	andi.w	#0xF0,%d0
	lsr.w	#3,%d0
	lea	GF_EFFECT_DIRS,%a0
	move.w	(%a0,%d0.w),%d5
	lea	GF_EFFECT_DYS,%a0
	move.w	(%a0,%d0.w),%d1
6:	ext.l	%d1
	add.l	GF_POS_Y(%a4),%d1
	move.l	GF_POS_X(%a4),%d0
	move.l	GF_POS_Z(%a4),%d2
	move.w	GF_ATTR(%a4),%d3
	lea	GF_ANIM(%a4),%a3
	jsr	ANIMATION_STEP
9:	rts
