| Rising enemy waiting on layer 3: near enough to its target player on the
| upper screen it starts its climb with its start sound (the interpreter
| plays it when a sound may be heard); else it takes lasers, is drawn
| zoomed on the layer and lock-on tested, and freed above the screen.
#include "zoomed_layer.inc"

	jmp	waiting

	.section .far,"ax"
waiting:
	cmpi.w	#111,OBJ_SCREEN_Y(%a4)
	bgt.s	.Ldamage
	move.w	OBJ_SCREEN_X(%a4),%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	jsr	ZL_TARGET
	move.w	OBJ_SCREEN_X(%a4),%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	move.w	36(%a1),%d2
	move.w	38(%a1),%d3
	jsr	ZL_DISTANCE
	cmpi.w	#176,%d1
	bcc.s	.Ldamage
	ZL_SOUND_GATE 39
	move.l	#0xC000,RE_FRAME_SPEED(%a4)
	move.l	#-736,OBJ_VEL_X(%a4)
	tst.l	OBJ_POS_X(%a4)
	bpl.s	1f
	move.l	#736,OBJ_VEL_X(%a4)
1:	move.l	#RE_CLIMBING,OBJ_STATE(%a4)
	rts
.Ldamage:
	RE_STRUCK
	ZL_POS_Y
	move.w	ZL_LAYER_X(%a4),%d0
	ext.l	%d0
	move.w	ZL_LAYER_Y(%a4),%d1
	ext.l	%d1
	move.w	RE_ZOOM(%a4),%d4
	moveq	#0,%d5
	lea	RE_SPRITE,%a0
	jsr	ZL_ZOOMED_REQUEST
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	cmpi.w	#-183,%d1
	blt.s	.Lgone
	move.w	RE_ZOOM(%a4),%d4
	move.w	#4,%d2
	jmp	ZL_LOCK_TEST
.Lgone:	ZL_FREE
