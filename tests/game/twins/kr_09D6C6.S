| The four gun pods of a carrier on the zoomed layer: each takes laser
| damage (destroyed below 0 hit points, scored and exploding), is drawn on
| layer 3 and lock-on tested, aims at the nearer player every eighth
| frame, turns toward its aim on the upper screen and, when every firing
| condition holds, fires (the shot is the interpreter's). While the
| carrier is wrecked every living pod explodes on every frame.
#include "zoomed_layer.inc"

	jmp	pods

	.section .far,"ax"
pods:	move.w	GP_FRAME(%a4),%d0
	andi.w	#0x1F,%d0
	bne.s	1f
	move.l	ZL_RNG,GP_SEED(%a4)
1:	lea	GP_PODS(%a4),%a3
	moveq	#3,%d7
.Lpod:	tst.w	GP_STATE(%a3)
	bmi	.Lnext
	tst.b	GP_DESTROYED(%a4)
	bmi	.Lexplode
	lea	GP_LOCK(%a3),%a0
	jsr	ZL_MASK_DAMAGE
	move.w	#102,%d3
	tst.w	%d1
	beq.s	.Ldraw
	sub.w	%d1,GP_HP(%a3)
	bmi	.Ldestroyed
	tst.w	ZL_FRAME_PARITY
	beq.s	.Ldraw
	move.w	#2,%d3
.Ldraw:	moveq	#0,%d5
	move.b	GP_HEADING(%a3),%d5
	addq.b	#8,%d5
	lsr.b	#4,%d5
	move.w	ZL_LAYER_X(%a4),%d0
	ext.l	%d0
	add.w	GP_OFFSET_X(%a3),%d0
	move.w	ZL_LAYER_Y(%a4),%d1
	ext.l	%d1
	add.w	GP_OFFSET_Y(%a3),%d1
	move.w	#64,%d4
	lea	GP_SPRITE,%a0
	jsr	ZL_ZOOMED_REQUEST
	move.w	%d0,GP_SCREEN_X(%a3)
	move.w	%d1,GP_SCREEN_Y(%a3)
	move.w	#2,%d2
	move.w	#2,%d3
	moveq	#0,%d4
	move.l	%d7,-(%sp)
	bsr	world
	move.l	%d4,%d6
	moveq	#0,%d4
	move.l	OBJ_POS_Z(%a4),%d7
	lea	GP_LOCK(%a3),%a0
	jsr	ZL_LOCK_AT
	move.l	(%sp)+,%d7
	move.w	GP_STATE(%a3),%d0
	addq.w	#1,%d0
	andi.w	#7,%d0
	move.w	%d0,GP_STATE(%a3)
	bne.s	.Lturn
	move.w	GP_SCREEN_X(%a3),%d0
	ext.l	%d0
	move.w	GP_SCREEN_Y(%a3),%d1
	ext.l	%d1
	jsr	ZL_TARGET
	move.w	GP_SCREEN_X(%a3),%d0
	ext.l	%d0
	move.w	GP_SCREEN_Y(%a3),%d1
	ext.l	%d1
	move.w	36(%a1),%d2
	move.w	38(%a1),%d3
	jsr	ZL_DIRECTION
	add.b	GP_AIM_BIAS(%a3),%d0
	move.b	%d0,GP_AIM(%a3)
	move.w	%d1,GP_DISTANCE(%a3)
.Lturn:	cmpi.w	#152,GP_SCREEN_Y(%a3)
	bge.s	.Lfire
	move.w	GP_HEADING(%a3),%d0
	move.b	GP_AIM(%a3),%d2
	move.w	#512,%d1
	jsr	ZL_TURN
	move.w	%d0,GP_HEADING(%a3)
.Lfire:	tst.b	GP_DESTROYED(%a4)
	bne.s	.Lnext
	move.w	ZL_DIFFICULTY,%d0
	lsl.w	#4,%d0
	addi.w	#256,%d0
	move.l	GP_SEED(%a4),%d1
	ror.l	#8,%d1
	move.l	%d1,GP_SEED(%a4)
	andi.w	#0xFF,%d1
	add.w	%d1,%d0
	sub.w	%d0,GP_RELOAD(%a3)
	bpl.s	.Lnext
	move.w	#15360,GP_RELOAD(%a3)
	cmpi.w	#104,GP_DISTANCE(%a3)
	bcs.s	.Lnext
	move.w	ZL_DIFFICULTY,%d1
	lsl.w	#2,%d1
	addi.w	#16,%d1
	neg.w	%d1
	cmp.w	GP_SCREEN_Y(%a3),%d1
	bge.s	.Lnext
	move.w	GP_SCREEN_X(%a3),%d1
	addi.w	#112,%d1
	cmpi.w	#224,%d1
	bhi.s	.Lnext
	move.b	GP_AIM(%a3),%d1
	sub.b	GP_HEADING(%a3),%d1
	addi.b	#12,%d1
	cmpi.b	#24,%d1
	bhi.s	.Lnext
	illegal				| it fires: the interpreter's
.Lnext:	lea	GP_POD_BYTES(%a3),%a3
	dbra	%d7,.Lpod
	rts

.Ldestroyed:
	move.l	#0x200,%d0
	lea	GP_LOCK(%a3),%a0
	move.l	%d7,-(%sp)
	jsr	ZL_KILL_AWARD
	move.l	(%sp)+,%d7
	move.w	#-1,GP_STATE(%a3)
	addq.w	#1,ZL_KILL_TALLY
.Lexplode:
	ZL_SOUND_GATE 88
	bsr.s	world
	move.l	%d4,%d1
	move.l	%d5,%d0
	move.l	OBJ_POS_Z(%a4),%d2
	subi.l	#2048,%d2
	moveq	#GP_EXPLOSION,%d3
	moveq	#32,%d4
	jsr	ALLOC_EFFECT
	tst.l	%a1
	beq.s	.Lnext
	clr.l	OBJ_VEL_X(%a1)
	moveq	#32,%d0
	move.l	%d0,OBJ_VEL_Z(%a1)
	move.l	ZL_SCROLL_DY,OBJ_VEL_Y(%a1)
	bra.s	.Lnext

| The pod's world point: d5 = x offset x 512 + pos_x, d4 = y offset x 512
| + pos_y.
world:	move.w	GP_OFFSET_X(%a3),%d5
	muls.w	#512,%d5
	add.l	OBJ_POS_X(%a4),%d5
	move.w	GP_OFFSET_Y(%a3),%d4
	muls.w	#512,%d4
	add.l	OBJ_POS_Y(%a4),%d4
	rts
