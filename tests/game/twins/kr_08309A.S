| Shot enemy of muzzle d6.w: a type-102 enemy at the muzzle, a little in
| front of the gun, its parameter from the muzzle's and the four words at
| a2.
#include "charge_gun.inc"

	tst.b	CG_OFF(%a4)
	bne.s	9f
	move.w	%d6,%d3
	add.w	%d3,%d3
	lea	CG_MUZZLES,%a0
	move.w	%d6,%d5
	lsl.w	#3,%d5
	lea	(%a0,%d5.w),%a0
	move.w	(%a0),%d0
	ext.l	%d0
	lsl.l	#8,%d0
	add.l	OBJ_POS_X(%a4),%d0
	move.w	2(%a0),%d1
	ext.l	%d1
	lsl.l	#8,%d1
	add.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	subi.l	#256,%d2
	move.w	(%a2),%d4
	swap	%d4
	clr.w	%d4
	or.l	4(%a0),%d4
	lea	CG_MUZZLES,%a0
	move.w	4(%a2),%d5
	beq.s	1f
	move.w	%d5,%d4
1:	moveq	#CG_SHOT_TYPE,%d3
	jsr	ALLOC_ENEMY_TAIL
	cmpa.w	#0,%a1
	beq.s	9f
	move.w	6(%a2),82(%a1)
	clr.w	80(%a1)
	move.w	2(%a2),84(%a1)
9:	rts
