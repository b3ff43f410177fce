| The path flyer on the players' plane: it turns to heading 0xC0, then
| flies straight on, slowing while the climb step speeds it up. Behind it
| the climb step, which takes the depth down to the plane and hands a
| flyer there over to the homing flyer's trailing point and tail, and the
| tail of every state on the ground and in the climb: laser damage, the
| sprites on the ground layer or at depth, and the lock test.
#include "flyer.inc"

| A velocity long at \field(a4) halved.
.macro	HALVE field
	move.l	\field(%a4),%d0
	asr.l	#1,%d0
	move.l	%d0,\field(%a4)
.endm

	jmp	plane
	.org	PF_STRAIGHT - PF_PLANE
	jmp	straight
	.org	PF_CLIMB_STEP - PF_PLANE
	jmp	climb_step
	.org	PF_TAIL - PF_PLANE
	jmp	tail			| the homing flyer's states follow at 0x04A5B8

	.section .far,"ax"
plane:	cmpi.b	#0xC0,FL_HEADING(%a4)
	bne.s	1f
	move.l	#PF_STRAIGHT,FL_STATE(%a4)
	bra.s	straight
1:	TURN_TO	FL_HEADING, 0x300, #0xC0
	move.w	#0x1C0,%d1
	bra.s	climb_step

| Past goal_y + 2048 the flyer leaves this chain for code of its own.
straight:
	HALVE	FL_VEL_X
	HALVE	FL_VEL_Y
	move.w	#0x400,%d1

| d1.w: the speed along the course.
climb_step:
	STEER	FL_COURSE, %d1, 4
	MOVE_XY
	move.l	FL_POS_Z(%a4),%d0
	beq.s	2f
	move.l	#-PF_CLIMB_DROP,%d1
	cmpi.l	#PF_CLIMB_DROP,%d0
	bhi.s	1f
	moveq	#-128,%d1
	cmpi.l	#127,%d0
	bls.s	1f
	move.l	%d0,%d1
	neg.l	%d1
1:	move.l	%d1,FL_VEL_Z(%a4)
	add.l	%d1,FL_POS_Z(%a4)
	bpl.s	tail
	clr.l	FL_POS_Z(%a4)
	clr.l	FL_VEL_Z(%a4)
2:	jmp	HF_TRAIL

| A flyer the lasers destroy leaves the chain for code of its own, and so
| does one whose ground sprite leaves the screen.
tail:	jsr	FL_STRIKES
	tst.w	%d1
	beq.s	1f
	sub.w	%d1,FL_HIT_POINTS(%a4)
	FLASH_ON
1:	SECTOR
	lea	FL_BODY,%a0
	cmpi.l	#0x8000,FL_POS_Z(%a4)
	beq.s	2f
	POINT	FL_POS_X
	moveq	#FL_GROUND_ATTR,%d3
	jsr	FL_SHADOW
2:	COLOUR	#FL_GROUND_ATTR
	cmpi.l	#0x8000,FL_POS_Z(%a4)
	bne.s	in_air
	move.l	FL_GROUND_Y(%a4),%d1
	sub.l	FL_CAMERA_Y,%d1
	move.l	%d1,FL_POS_Y(%a4)
	move.l	FL_POS_X(%a4),%d0
	move.l	FL_GROUND_Y(%a4),%d1
	sub.l	FL_GROUND_ORIGIN_Y,%d1
	move.w	FL_GROUND_SCALE,%d2
	beq.s	3f
	divs.w	%d2,%d0
	divs.w	%d2,%d1
3:	lea	FL_ZOOM_TABLE,%a1
	move.b	(%a1,%d2.w),%d4
	move.w	%d0,FL_LAYER_X(%a4)
	move.w	%d1,FL_LAYER_Y(%a4)
	move.b	%d4,FL_ZOOM(%a4)
	bsr	on_layer
	jsr	FL_GROUND_SPRITE
	move.w	%d0,FL_SCREEN_X(%a4)
	move.w	%d1,FL_SCREEN_Y(%a4)
	bsr	on_layer
	move.w	FL_OVERLAY_D2(%a4),%d2
	ext.l	%d2
	lea	FL_OVERLAY,%a0
	jsr	FL_GROUND_SPRITE
	bra.s	lock
in_air:	POINT	FL_POS_X
	jsr	FL_DEPTH_SPRITE
	move.w	%d0,FL_SCREEN_X(%a4)
	move.w	%d1,FL_SCREEN_Y(%a4)
	move.b	%d4,FL_ZOOM(%a4)
	POINT	FL_POS_X
	addi.l	#256,%d2
	lea	FL_OVERLAY,%a0
	jsr	FL_DEPTH_SPRITE
lock:	tst.w	FL_HIT_POINTS(%a4)
	bmi.s	4f
	tst.l	FL_POS_Z(%a4)
	bne.s	5f
	jsr	FL_LASERS_FOLLOW
4:	rts
5:	move.b	FL_ZOOM(%a4),%d4
	moveq	#5,%d2
	jsr	FL_LOCK_TEST
	move.l	FL_LOCKS(%a4),%d0
	andi.l	#0x0F000F00,%d0
	beq.s	6f
	st	FL_LOCK_SEEN(%a4)
6:	rts

| d0, d1 := the position on the ground layer, sign-extended.
on_layer:
	move.w	FL_LAYER_X(%a4),%d0
	ext.l	%d0
	move.w	FL_LAYER_Y(%a4),%d1
	ext.l	%d1
	rts
