| Places the first free debris piece at a random offset about the cloud,
| scaled by the shift words d2-d4; it stays free when it lies behind the
| eye or off the screen. Its zoom grows with its depth divisor.
#include "zoomed_layer.inc"

	lea	ZL_PIECES(%a4),%a0
	moveq	#15,%d0
1:	tst.l	(%a0)
	bmi.s	2f
	lea	ZL_PIECE_BYTES(%a0),%a0
	dbra	%d0,1b
	rts
2:	jmp	place

	.section .far,"ax"
place:	move.l	ZL_RNG,%d1
	move.w	OBJ_WORD_2(%a4),%d5
	ror.l	%d5,%d1
	move.l	%d1,%d5
	andi.l	#0xFF00,%d5
	subi.l	#32640,%d5
	ZL_SCALE_BY %d2, %d5
	add.l	OBJ_POS_X(%a4),%d5
	move.l	%d5,4(%a0)
	ror.l	#8,%d1
	move.l	%d1,%d5
	andi.l	#0xFF00,%d5
	subi.l	#32640,%d5
	ZL_SCALE_BY %d3, %d5
	add.l	OBJ_POS_Y(%a4),%d5
	move.l	%d5,8(%a0)
	move.l	%d1,%d5
	swap	%d5
	andi.l	#0xFF,%d5
	lsl.l	#8,%d5
	subi.l	#32640,%d5
	ZL_SCALE_BY %d4, %d5
	add.l	OBJ_POS_Z(%a4),%d5
	asr.l	#8,%d5
	addi.w	#256,%d5
	move.w	%d5,12(%a0)
	ble.s	9f			| at or behind the eye
	move.l	4(%a0),%d6
	sub.l	ZL_CAMERA_X,%d6
	divs.w	%d5,%d6
	addi.w	#120,%d6
	cmpi.w	#240,%d6
	bhi.s	9f
	move.l	8(%a0),%d6
	divs.w	%d5,%d6
	addi.w	#168,%d6
	cmpi.w	#336,%d6
	bhi.s	9f
	clr.w	(%a0)
	move.l	#0x80000,%d6
	divs.w	%d5,%d6
	bvs.s	2f
	cmpi.w	#256,%d6
	bgt.s	3f
	neg.w	%d6
	addi.w	#256,%d6
	move.w	%d6,2(%a0)
9:	rts
2:	move.w	#256,2(%a0)		| too near: full size
	rts
3:	clr.w	2(%a0)
	rts
