| Aimed shot: while players are in play and shots are allowed, a type-7
| projectile at d0-d2 that keeps its offset from the target point a0 and
| flies along direction d5.b at the difficulty's speed.
#include "scripted.h"
#include "pools.inc"

	tst.b	PLAYERS_IN_PLAY
	beq.s	.Ldone
	tst.b	ENEMY_SHOT_CANCEL
	bne.s	.Ldone
	moveq	#SC_SHOT_TYPE,%d3
	bsr	.Lallocate
	cmpa.w	#0,%a1
	beq.s	.Ldone
	move.l	%a0,112(%a1)
	sub.l	(%a0),%d0
	sub.l	4(%a0),%d1
	addq.l	#4,%a0
	move.l	%d0,116(%a1)
	move.l	%d1,120(%a1)
	clr.w	OBJ_HEADING(%a1)
	move.b	%d5,OBJ_HEADING(%a1)
	move.b	%d5,%d0
	move.w	DIFFICULTY_LEVEL,%d1
	add.w	%d1,%d1
	addi.w	#SC_SHOT_SPEED,%d1
	move.w	%d1,104(%a1)
	jsr	0x0004B638
	move.l	%d0,OBJ_VEL_X(%a1)
	move.l	%d1,OBJ_VEL_Y(%a1)
.Ldone:	rts

.Lallocate:
	ALLOCATE PROJECTILE_FIRST, PROJECTILE_RECORDS, PROJECTILE_SIZE, PROJECTILE_TOGGLE, PROJECTILE_HANDLERS
