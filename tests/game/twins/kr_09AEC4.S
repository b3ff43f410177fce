| Rising enemy at the players' plane: moved, hit by lasers, shots and the
| players' ships (flashing on alternate struck frames), drawn flat, freed
| above the screen; the lasers locked on it follow it.
#include "zoomed_layer.inc"

	jmp	plane

	.section .far,"ax"
plane:	jsr	RE_MOTION
	clr.b	RE_HIT_NOW(%a4)
	jsr	ZL_LASER_DAMAGE
	tst.w	%d1
	beq.s	1f
	sub.w	%d1,ZL_HIT_POINTS(%a4)
	bmi	.Ldead
	st	RE_HIT_NOW(%a4)
1:	move.l	OBJ_POS_X(%a4),%d2
	move.l	%d2,%d3
	subi.l	#0x2C00,%d2
	addi.l	#0x2C00,%d3
	move.l	OBJ_POS_Y(%a4),%d4
	move.l	%d4,%d5
	subi.l	#4096,%d4
	addi.l	#4096,%d5
	move.l	#4096,%d0
	jsr	box_step
	bsr.s	harm
	jsr	ZL_SHOT_BODY
	bsr.s	harm
	tst.b	RE_HIT_TOGGLE(%a4)
	bne.s	2f
	tst.b	RE_HIT_NOW(%a4)
	beq.s	2f
	st	RE_HIT_TOGGLE(%a4)
	moveq	#2,%d3
	bra.s	3f
2:	clr.b	RE_HIT_TOGGLE(%a4)
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
3:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.w	RE_FRAME_ACCUM(%a4),%d5
	andi.w	#7,%d5
	lea	RE_SPRITE,%a0
	jsr	ZL_FLAT_REQUEST
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	cmpi.w	#-199,%d1
	blt.s	4f
	jmp	ZL_LOCK_FOLLOW
4:	ZL_FREE
.Ldead:	illegal				| destroyed: the interpreter's

| A box test's damage word in d1.w comes off the hit points.
harm:	tst.w	%d1
	beq.s	1f
	move.w	%d1,%d0
	andi.w	#0x3FFF,%d0
	sub.w	%d0,ZL_HIT_POINTS(%a4)
	bmi	.Ldead
	st	RE_HIT_NOW(%a4)
1:	rts

| The shot test of the box d2..d5, then, when no shot struck, the ships'
| contact test of it.
box_step:
	jsr	ZL_SHOT_BOX
	tst.w	%d1
	bne.s	1f
	jmp	ZL_CONTACT
1:	rts
