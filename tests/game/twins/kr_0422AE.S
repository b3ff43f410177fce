| The falling projectile's start (a4): gone at once with no player in play
| or launched outside the window around the camera; else its fields, its
| flash at its own place unless it follows a parent, the launch flag, and
| the first frame of flight.
#include "children.h"

	jmp	start

	.section .far,"ax"
start:	move.b	PLAYERS_IN_PLAY,%d0
	andi.b	#3,%d0
	beq	gone
	move.l	OBJ_POS_X(%a4),%d0
	addi.l	#0x8000,%d0
	sub.l	CAMERA_X,%d0
	cmpi.l	#0x10000,%d0
	bhi	gone
	move.l	OBJ_POS_Y(%a4),%d0
	addi.l	#0xA000,%d0
	cmpi.l	#0x14000,%d0
	bhi	gone
	move.w	#FP_COLOUR,OBJ_SPRITE_ATTR(%a4)
	move.l	#FP_HALF_SIZE,OBJECT_HALF_W(%a4)
	move.l	#FP_HALF_SIZE,OBJECT_HALF_H(%a4)
	move.w	#-1,OBJ_HIT_POINTS(%a4)
	clr.l	OBJ_POS_Z(%a4)
	clr.l	OBJ_VEL_X(%a4)
	moveq	#0,%d0
	move.b	SPAWN_SPEED(%a4),%d0
	lsl.l	#4,%d0
	neg.l	%d0
	move.l	%d0,OBJ_VEL_Y(%a4)
	clr.l	OBJ_VEL_Z(%a4)
	move.w	#FP_START_ZOOM,FP_ZOOM(%a4)
	clr.w	FP_FRAME(%a4)
	clr.w	FP_FLASH_FRAME(%a4)
	moveq	#3,%d0
	and.b	SPAWN_VARIANT(%a4),%d0
	lsl.w	#2,%d0
	move.l	(FP_SPRITE_TABLE,%d0.w),FP_SPRITE(%a4)
	tst.b	SPAWN_ATTACHED(%a4)
	bne	1f
	move.l	OBJ_POS_X(%a4),FP_FLASH_X(%a4)
	move.l	OBJ_POS_Y(%a4),FP_FLASH_Y(%a4)
	clr.l	FP_ANCHOR(%a4)
1:	st	LAUNCH_FLAG
	move.l	#FP_FLIGHT,OBJ_STATE(%a4)
	jmp	FP_FLIGHT

gone:	clr.w	OBJ_TYPE(%a4)
	rts
