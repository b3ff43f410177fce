| Rising enemy climbing out of the depth toward the players' plane (its
| arrival is the interpreter's): moved, struck, drawn in depth, lock-on
| tested, freed above the screen.
#include "zoomed_layer.inc"

	jmp	climb

	.section .far,"ax"
climb:	move.l	#-10240,%d0
	sub.l	OBJ_POS_Z(%a4),%d0
	asr.l	#6,%d0
	cmpi.l	#-2048,%d0
	bge.s	1f
	move.l	#-2048,%d0
1:	move.l	%d0,OBJ_VEL_Z(%a4)
	add.l	%d0,OBJ_POS_Z(%a4)
	bpl.s	2f
	illegal
2:	jsr	RE_MOTION
	RE_STRUCK
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	move.w	RE_FRAME_ACCUM(%a4),%d5
	andi.w	#7,%d5
	lea	RE_SPRITE,%a0
	jsr	ZL_DEPTH_REQUEST
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	cmpi.w	#-183,%d1
	blt.s	3f
	move.w	#4,%d2
	jmp	ZL_LOCK_TEST
3:	ZL_FREE
