| The side fighter's per-frame ticks and its removal. The tick at depth:
| laser damage, the sprite at depth with its shadow near the players'
| plane, the lock test and the alert it gives, the screen's edge. After it
| at their own addresses: the flat tick of the dive and the states after
| it, which also takes the shots' damage, keeps the locked lasers on the
| fighter and fires an armed volley; and the removal, which releases the
| locks, frees the record and returns to the state's caller.
#include "fighter.inc"

	jsr	SF_LASER_DAMAGE
	DAMAGE	killed
	COLOUR
	SPRITE	alt
	POSITION
	jsr	SF_DEPTH_SPRITE
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	cmpi.l	#0x7F00,OBJ_POS_Z(%a4)
	bhi.s	1f
	movem.l	%d0-%d1,-(%sp)
	move.b	%d4,%d7
	POSITION
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	jsr	SF_SHADOW
	movem.l	(%sp)+,%d0-%d1
	move.b	%d7,%d4
1:	clr.w	%d2
	jsr	SF_LOCK_TEST
	ALERT_FROM_LOCKS
	move.w	OBJ_SCREEN_X(%a4),%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	SCREEN_EDGE SF_CULL, %d7
	rts
| A kill is the interpreter's; no case comes here.
killed:	illegal

	.org	SF_TICK_FLAT - SF_TICK_DEPTH
	jmp	flat			| the volley angles follow at 0x040C4A

	.org	SF_CULL - SF_TICK_DEPTH
	lea	OBJ_LOCKS(%a4),%a0
	jsr	SF_RELEASE
	clr.w	OBJ_TYPE(%a4)
	addq.l	#4,%sp
	rts

	.section .far,"ax"
flat:	jsr	SF_LASER_DAMAGE
	tst.w	%d1
	sne	SF_ALERT(%a4)
	DAMAGE	flat_killed
	jsr	SF_SHOT_DAMAGE
	DAMAGE	flat_killed, 0x3FFF
	COLOUR
	move.w	%d3,%d7
	SPRITE
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	%d7,-(%sp)
	jsr	SF_FLAT_SPRITE
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	move.l	(%sp)+,%d7
	move.l	%d0,%d2
	SCREEN_EDGE SF_CULL, %d2
	movem.l	%d3-%d7/%a0,-(%sp)
	jsr	SF_LASERS_FOLLOW
	movem.l	(%sp)+,%d3-%d7/%a0
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	moveq	#0,%d2
	jsr	SF_SHADOW
	move.w	SF_DIFFICULTY,%d1	| an armed volley is due
	tst.w	SF_VOLLEY(%a4)
	bmi.s	2f
	moveq	#12,%d0
	and.w	%d1,%d0
	bne.s	volley
	moveq	#3,%d0
	and.w	SF_RNG_WORD,%d0
	beq.s	volley
2:	rts

| Three bullets from each gun along the angles of the row that the
| direction to the target picks.
volley:	st	SF_VOLLEY(%a4)
	tst.b	SF_PLAYERS_IN_PLAY
	beq.s	2b
	movea.l	SF_TARGET(%a4),%a1
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	PLAYER_POS_X(%a1),%d2
	move.l	PLAYER_POS_Y(%a1),%d3
	jsr	SF_DIRECTION_DISTANCE
	addi.b	#64,%d0
	bpl.s	3f
	neg.b	%d0
3:	andi.w	#0x70,%d0
	move.w	%d0,SF_VOLLEY_ROW(%a4)
	lea	SF_VOLLEY_ANGLES,%a2
	adda.w	%d0,%a2
	moveq	#2,%d7
4:	move.l	OBJ_POS_X(%a4),%d0
	addi.l	#0x1800,%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.w	(%a2),%d5
	moveq	#1,%d4
	jsr	SF_BULLET
	move.l	OBJ_POS_X(%a4),%d0
	subi.l	#0x1800,%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.w	8(%a2),%d5
	moveq	#1,%d4
	jsr	SF_BULLET
	addq.l	#2,%a2
	dbra	%d7,4b
	rts
flat_killed:
	illegal
