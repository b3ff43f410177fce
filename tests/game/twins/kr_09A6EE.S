| Ground object set-up by variant: the scratch slot, the row of its
| sprite and request, the layer point, then the first frame of its state
| with the request it names; one that is already above the screen lets
| its lasers go and is freed.
#include "zoomed_layer.inc"

	jmp	setup

	.section .far,"ax"
setup:	moveq	#0,%d0
	move.b	ZL_VARIANT(%a4),%d0
	cmpi.w	#2,%d0
	bcc	1f
	lea	ZL_SCRATCH_0,%a0
	tst.w	%d0
	beq	2f
	lea	ZL_SCRATCH_1,%a0
2:	moveq	#0,%d1
	move.b	ZL_SLOT(%a4),%d1
	lsl.w	#2,%d1
	move.l	ZL_GROUND_Y(%a4),(%a0,%d1.w)
1:	move.w	%d0,%d1
	lsl.w	#4,%d1
	lea	ZL_ROWS,%a0
	adda.w	%d1,%a0
	move.w	(%a0)+,OBJ_SPRITE_ATTR(%a4)
	move.l	(%a0)+,ZL_SPRITE(%a4)
	move.l	(%a0)+,ZL_REQUEST(%a4)
	move.l	(%a0)+,ZL_THIRD(%a4)
	clr.w	ZL_HIT_POINTS(%a4)
	clr.l	OBJ_VEL_X(%a4)
	clr.l	OBJ_VEL_Y(%a4)
	clr.l	OBJ_VEL_Z(%a4)
	clr.w	OBJ_SCREEN_X(%a4)
	move.w	#288,OBJ_SCREEN_Y(%a4)
	lsr.w	#1,%d0
	cmpi.w	#3,%d0
	beq	.Lout			| variants 6 and 7 are the interpreter's
	move.w	%d0,%d2
	ZL_PROJECT
	move.l	#ZL_PLAIN_STATE,OBJ_STATE(%a4)
	cmpi.w	#1,%d2
	bne	3f
	move.w	#-1,ZL_TIMER(%a4)	| a closed hatch, far below its opening line
	move.l	#ZL_HATCH_STATE,OBJ_STATE(%a4)
3:	jsr	ZL_LASER_DAMAGE
	tst.w	%d1
	bne	.Lout
	ZL_POS_Y
	ZL_SPRITE_REGS
	ZL_NAMED_REQUEST jsr
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	cmpi.w	#-183,%d1
	blt	.Lgone
	moveq	#3,%d2
	moveq	#0,%d4
	jmp	ZL_LOCK_TEST
.Lgone:	lea	OBJ_LOCKS(%a4),%a0
	jsr	ZL_RELEASE
	clr.w	OBJ_TYPE(%a4)
	rts
.Lout:	illegal
