| Ground gun vehicle, gun body and its tail: the turret aims at the nearer
| player after its pause, turns toward it and, firing, shoots two-barrel
| volleys while nothing is locked on it and the target lies in front of it,
| not too near, with the vehicle inside the screen window; then the
| vehicle is projected onto the ground layer, damaged by the lasers
| (destroyed: kill award, item, tally, two effects), drawn as turret over
| hull, and freed off the top of the screen or else may be locked on.
#include "gun_vehicle.h"

	jmp	gun
	.org	GV_PROJECT_TWIN - GV_GUN
	jmp	project
	.org	GV_LOOKUP_TWIN - GV_GUN
	jmp	lookup
	.org	GV_LOOKUP_TWIN - GV_GUN + 6

| The offset of radius row d1.w at the angle d0.b, 32 directions: the
| octant's five entries {x, y} read forward in even octants and backward
| in odd ones; x and y trade places in octants 1, 2, 5 and 6, x is negated
| in 2 to 5 and y in 4 to 7 (angle 0 along +x, 64 along +y). d0/d1 := the
| offsets, a0 := the entry's y long, d2.w := the octant.
lookup:	addq.b	#4,%d0
	andi.l	#0xF8,%d0
	move.w	%d0,%d2
	lsr.w	#5,%d2
	lsr.w	#3,%d0
	andi.w	#3,%d0
	btst	#0,%d2
	beq.s	1f
	neg.w	%d0
	addq.w	#4,%d0
1:	mulu.w	#GV_OFFSET_ROW,%d1
	lsl.w	#3,%d0
	add.l	%d0,%d1
	lea	GV_OFFSETS,%a0
	adda.l	%d1,%a0
	move.l	(%a0)+,%d0
	move.l	(%a0),%d1
	move.w	%d2,%d3			| x and y trade places in 1, 2, 5, 6
	addq.w	#1,%d3
	btst	#1,%d3
	beq.s	2f
	exg	%d0,%d1
2:	move.w	%d2,%d3			| x negated in 2..5
	subq.w	#2,%d3
	cmpi.w	#4,%d3
	bcc.s	3f
	neg.l	%d0
3:	btst	#2,%d2			| y negated in 4..7
	beq.s	4f
	neg.l	%d1
4:	rts

project:
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_GROUND_Y(%a4),%d1
	move.w	GV_SCALE,%d2
	beq.s	1f
	divs.w	%d2,%d0
	sub.l	GV_ORIGIN_Y,%d1
	divs.w	%d2,%d1
	bra.s	2f
1:	sub.l	GV_ORIGIN_Y,%d1
2:	move.w	%d0,GV_LAYER_X(%a4)
	move.w	%d1,GV_LAYER_Y(%a4)
	jsr	0x030798
	tst.w	%d1
	beq.s	3f
	move.w	%d1,OBJ_SPAWN_WORD(%a4)
	sub.w	%d1,GV_HIT_POINTS(%a4)
	bmi	destroyed
	tst.w	OBJ_HIT_FLASH(%a4)
	bpl.s	3f
	move.w	#1,OBJ_HIT_FLASH(%a4)
3:	move.l	OBJ_GROUND_Y(%a4),%d0
	sub.l	GV_CAMERA_Y,%d0
	move.l	%d0,OBJ_POS_Y(%a4)
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	tst.w	OBJ_HIT_FLASH(%a4)
	bmi.s	4f
	subq.w	#1,OBJ_HIT_FLASH(%a4)
	bmi.s	4f
	move.w	#2,%d3
4:	move.w	GV_LAYER_X(%a4),%d0
	move.w	GV_LAYER_Y(%a4),%d1
	add.w	GV_TURRET_DY(%a4),%d1
	moveq	#0,%d5
	move.b	GV_FRAME(%a4),%d5
	lsr.b	#4,%d5
	lea	GV_TURRET_SPRITE,%a0
	jsr	0x02A4D4
	move.w	GV_LAYER_X(%a4),%d0
	move.w	GV_LAYER_Y(%a4),%d1
	move.w	GV_TREAD_FRAME(%a4),%d5
	lea	GV_HULL_SPRITE,%a0
	tst.b	GV_REVERSED(%a4)
	beq.s	5f
	lea	GV_HULL_REVERSED,%a0
5:	jsr	0x02A4D4
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	cmpi.w	#-184,OBJ_SCREEN_Y(%a4)
	bge.s	6f
	lea	OBJ_LOCKS(%a4),%a0
	jsr	0x030884
	clr.w	OBJ_TYPE(%a4)
	rts
6:	moveq	#0,%d4
	move.w	#3,%d2
	jmp	0x03058A

destroyed:
	move.l	#0x200,%d0
	jsr	0x0308B8
	jsr	0x027CAE
	addq.w	#1,GV_KILL_TALLY
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	subi.l	#256,%d2
	move.w	#16,%d3
	move.w	GV_RNG + 2,%d4
	andi.w	#1,%d4
	addq.w	#1,%d4
	jsr	ALLOC_EFFECT
	cmpi.b	#7,GV_ENTRY(%a4)
	beq.s	7f
	move.w	GV_LAYER_X(%a4),%d0
	move.w	GV_LAYER_Y(%a4),%d1
	moveq	#4,%d4
	move.w	#16,%d3
	jsr	ALLOC_EFFECT
	clr.w	OBJ_TYPE(%a4)
7:	rts

	.section .far,"ax"
gun:	tst.w	GV_GUN_MODE(%a4)
	beq	to_project
	tst.w	GV_AIM_TIMER(%a4)
	bmi.s	1f
	subq.w	#1,GV_AIM_TIMER(%a4)
	bpl	to_project
1:	move.w	OBJ_SCREEN_X(%a4),%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	jsr	0x04B4F6
	move.b	%d0,GV_TARGET(%a4)
	move.w	%d1,GV_DISTANCE(%a4)
	move.w	GV_TURRET(%a4),%d0
	move.w	#640,%d1
	move.b	GV_TARGET(%a4),%d2
	jsr	0x03A982
	move.w	%d0,GV_TURRET(%a4)
	move.b	GV_TURRET(%a4),%d0	| the shown direction, kept near the last
	move.b	GV_FRAME_PREV(%a4),%d1
	addq.b	#4,%d0
	btst	#3,%d0
	beq.s	2f
	andi.b	#0xF0,%d0
	move.b	%d0,%d2
	sub.b	%d1,%d2
	bpl.s	3f
	neg.b	%d2
3:	cmpi.b	#16,%d2
	bhi.s	4f
	move.b	%d1,%d0
	bra.s	5f
2:	andi.b	#0xF0,%d0
4:	move.b	%d0,%d1
5:	move.b	%d0,GV_FRAME(%a4)
	move.b	%d1,GV_FRAME_PREV(%a4)
	cmpi.w	#1,GV_GUN_MODE(%a4)
	beq	to_project
	tst.w	GV_FIRE_TIMER(%a4)
	bmi.s	1f
	subq.w	#1,GV_FIRE_TIMER(%a4)
	bpl	to_project
1:	tst.b	OBJ_LOCKS(%a4)
	bne	to_project
	tst.b	GV_LOCK_MASK_2(%a4)
	bne	to_project
	move.b	GV_TARGET(%a4),%d0
	sub.b	GV_TURRET(%a4),%d0
	addi.b	#16,%d0
	cmpi.b	#32,%d0
	bhi	to_project
	move.w	OBJ_SCREEN_Y(%a4),%d0
	addi.w	#48,%d0
	cmpi.w	#200,%d0
	bhi	to_project
	cmpi.w	#96,GV_DISTANCE(%a4)
	bls.s	2f
	move.w	OBJ_SCREEN_X(%a4),%d0
	addi.w	#114,%d0
	cmpi.w	#228,%d0
	bls.s	fire
2:	moveq	#24,%d0
	move.w	GV_DIFFICULTY,%d1
	lsr.w	#1,%d1
	sub.w	%d1,%d0
	move.w	%d0,GV_FIRE_TIMER(%a4)
	bra	to_project
fire:	moveq	#2,%d5
	moveq	#4,%d7
	bsr.s	barrel
	moveq	#-2,%d5
	moveq	#-4,%d7
	bsr.s	barrel
	moveq	#47,%d0
	move.w	GV_DIFFICULTY,%d1
	lsr.w	#1,%d1
	sub.w	%d1,%d0
	move.w	%d0,GV_FIRE_TIMER(%a4)
	moveq	#16,%d0
	move.w	GV_DIFFICULTY,%d1
	addq.w	#1,%d1
	lsr.w	#1,%d1
	sub.w	%d1,%d0
	move.w	%d0,GV_AIM_TIMER(%a4)
	bra	to_project

| One barrel's shot: direction the shown one plus d5.b, sideways row d7.
barrel:	add.b	GV_FRAME(%a4),%d5
	move.w	OBJ_SCREEN_X(%a4),%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	add.w	GV_TURRET_DY(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	move.l	#0x10001,%d4
	lea	OBJ_SCREEN_X(%a4),%a0
	moveq	#16,%d6

| The aimed shot moved to its muzzle: row d6.w along the direction d5.b
| (backward for a negative row) and row |d7.w| across it, to its left
| (d5.b + 64) for a positive d7, else to its right.
shot:	movem.l	%d5-%d7,-(%sp)
	jsr	0x048BF0
	movem.l	(%sp)+,%d5-%d7
	tst.l	%d0
	beq.s	9f
	move.b	%d5,%d0
	move.w	%d6,%d1
	bpl.s	1f
	neg.w	%d1
	addi.b	#128,%d0
1:	jsr	lookup
	add.l	%d0,OBJ_POS_X(%a1)
	add.l	%d1,OBJ_POS_Y(%a1)
	move.b	%d5,%d0
	addi.b	#64,%d0
	move.w	%d7,%d1
	bpl.s	2f
	neg.w	%d1
	addi.b	#128,%d0
2:	jsr	lookup
	add.l	%d0,OBJ_POS_X(%a1)
	add.l	%d1,OBJ_POS_Y(%a1)
9:	rts

to_project:
	jmp	project
