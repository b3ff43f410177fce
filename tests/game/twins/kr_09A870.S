| Hatch: closed until it nears the top of the screen or a laser locks on
| it, then opens over 65 frames, sending out an enemy at the start and
| halfway; drawn on layer 3 and lock-on tested unless a laser strikes it.
#include "zoomed_layer.inc"

	jmp	hatch			| the spawn bytes follow at 0x09A8FC

	.section .far,"ax"
hatch:	move.w	ZL_TIMER(%a4),%d0
	cmpi.w	#-2,%d0
	beq	.Ltail			| spent
	tst.w	%d0
	bpl	.Lopening
	move.w	OBJ_SCREEN_Y(%a4),%d1
	cmpi.w	#59,%d1
	bgt	.Ltail
	cmpi.w	#-47,%d1
	blt	.Lopen
	tst.b	OBJ_LOCKS(%a4)
	bne	.Lopen
	tst.b	OBJ_LOCKS + 2(%a4)
	beq	.Ltail
.Lopen:	moveq	#0,%d0
	move.w	%d0,ZL_TIMER(%a4)
.Lopening:
	cmpi.w	#511,%d0
	bls	1f
	move.w	#-2,ZL_TIMER(%a4)
	bra	.Ltail
1:	move.w	%d0,%d1
	addq.w	#8,%d1
	move.w	%d1,ZL_TIMER(%a4)
	tst.b	%d0
	bne	.Ltail
	move.l	#ZL_HATCH_OFFSET,%d6
	lea	ZL_SPAWN_RIGHT,%a0
	btst	#0,ZL_VARIANT(%a4)
	beq	2f
	neg.l	%d6
	lea	ZL_SPAWN_LEFT,%a0
2:	lsr.w	#8,%d0
	moveq	#0,%d4
	move.b	(%a0,%d0.w),%d4
	move.l	OBJ_POS_X(%a4),%d0
	add.l	%d6,%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	addi.l	#256,%d2
	moveq	#ZL_HATCH_ENEMY,%d3
	jsr	ALLOC_ENEMY_TAIL
.Ltail:	jsr	ZL_LASER_DAMAGE
	tst.w	%d1
	bne	.Lend			| struck: not drawn this frame
	ZL_POS_Y
	ZL_SPRITE_REGS
	jsr	ZL_LAYER_REQUEST
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	cmpi.w	#-183,%d1
	blt	.Lend
	moveq	#3,%d2
	moveq	#0,%d4
	jmp	ZL_LOCK_TEST
.Lend:	rts
