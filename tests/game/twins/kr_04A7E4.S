| The homing flyer's charge: the muzzle flash while its velocity dies
| down, then one shot along direction 0xC0 from the muzzle. A shot fired,
| the recoil follows; none, the flyer leaves toward a random point above
| the screen. D4 comes in as the caller left it: the shot's parameter.
#include "flyer.inc"

| d0, d1 := the muzzle's position.
.macro	MUZZLE
	move.l	FL_POS_X(%a4),%d0
	subi.l	#HF_MUZZLE_X,%d0
	move.l	FL_POS_Y(%a4),%d1
	subi.l	#HF_MUZZLE_Y,%d1
.endm

	jmp	charge

	.section .far,"ax"
charge:	subq.w	#1,FL_TIMER(%a4)
	bmi.s	1f
	lea	FL_FLASH(%a4),%a3
	MUZZLE
	moveq	#0,%d7
	jsr	FL_MUZZLE_FLASH
	DRAG	FL_VEL_X, 5
	DRAG	FL_VEL_Y, 5
	jmp	HF_MOVE
1:	MUZZLE
	move.b	#0xC0,%d5
	lea	FL_POS_X(%a4),%a0
	jsr	FL_SHOT
	tst.b	%d0
	beq.s	2f
	move.l	#HF_RECOIL_START,FL_STATE(%a4)
	clr.l	FL_VEL_X(%a4)
	move.l	#1664,FL_VEL_Y(%a4)
	st	FL_TRAIL_LONG(%a4)
	jmp	HF_MOVE
2:	move.l	#HF_LEAVE,FL_STATE(%a4)
	move.l	FL_POS_X(%a4),%d2
	sub.l	FL_CAMERA_X,%d2
	moveq	#0,%d3
	move.w	FL_RNG,%d3
	lsr.w	#6,%d3
	tst.l	%d2
	bmi.s	3f
	add.l	%d3,%d2
	bra.s	4f
3:	sub.l	%d3,%d2
4:	move.l	%d2,FL_GOAL_X(%a4)
	move.l	FL_POS_X(%a4),%d0
	move.l	FL_POS_Y(%a4),%d1
	move.l	#-0xC000,%d3
	jsr	FL_DIRECTION
	move.b	%d0,FL_COURSE_TARGET(%a4)
	move.b	#0x40,FL_COURSE(%a4)
	jmp	HF_LEAVE
