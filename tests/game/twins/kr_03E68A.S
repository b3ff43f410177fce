| The pop-up of a hidden flyer: its phase steps the depth and y speed
| along the cosine up to the player plane, where it pops out toward the
| nearer player; one locked on meanwhile escapes instead.
#include "gunflyer.inc"

	jmp	pop

	.section .far,"ax"
pop:	tst.b	GF_LOCKED(%a4)
	bne.s	escape
	tst.b	GF_WAS_LOCKED(%a4)
	bne.s	escape
	move.b	GF_PHASE(%a4),%d0
	addq.b	#1,%d0
	bmi.s	out
	move.b	%d0,GF_PHASE(%a4)
	PHASE_COSINE
	ARC_DEPTH
	PHASE_COSINE
	ARC_STEP
	add.l	%d1,GF_POS_Y(%a4)
	move.l	%d1,GF_VEL_Y(%a4)
	jmp	GF_DRAW_NEAR_GROUND
escape:	jmp	GF_ESCAPE

| On the player plane: aimed at the nearer player, twice as fast, heading
| off the screen's near side, in the colours of the plane.
out:	move.l	#GF_POPPED,GF_STATE(%a4)
	jsr	GF_NEARER_PLAYER
	move.l	%a1,GF_TARGET(%a4)
	move.l	GF_SPEED(%a4),%d0
	neg.l	%d0
	move.l	%d0,GF_VEL_Y(%a4)
	move.l	GF_SPEED(%a4),%d0
	add.l	%d0,%d0
	move.l	%d0,GF_SPEED(%a4)
	move.w	#0xC000,%d0
	move.w	%d0,GF_HEADING(%a4)
	move.w	%d0,GF_COURSE(%a4)
	move.w	%d0,GF_GUN_ANGLE(%a4)
	clr.l	GF_POS_Z(%a4)
	clr.l	GF_VEL_Z(%a4)
	move.w	#28,GF_ATTR(%a4)
	tst.b	GF_SPAWN_64(%a4)
	beq.s	1f
	move.w	#56,GF_ATTR(%a4)
1:	move.w	#24,GF_TIMER(%a4)
	move.w	#0x3000,GF_COURSE(%a4)
	clr.b	GF_SIDE_SHOWN(%a4)
	move.l	GF_POS_X(%a4),%d0
	sub.l	GF_CAMERA_X,%d0
	bpl.s	2f
	move.w	#0x5000,GF_COURSE(%a4)
	st	GF_SIDE_SHOWN(%a4)
2:	jmp	GF_POPPED
