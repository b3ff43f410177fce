| The falling projectile's flight (a4): gone while enemy shots are
| cancelled; its zoom from the table until the table's end mark, a step
| along y, contact with the players, the launch flash, its sprite zoomed
| in flat list F, and gone once outside the screen's window.
#include "children.h"

	jmp	flight

	.section .far,"ax"
flight:	tst.w	SHOT_CANCEL
	bne	gone
	cmpi.w	#FP_ZOOM_END,FP_ZOOM(%a4)
	beq	1f
	move.w	FP_FRAME(%a4),%d0
	add.w	%d0,%d0
	move.w	(FP_ZOOM_TABLE,%d0.w),FP_ZOOM(%a4)
1:	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	move.l	OBJ_POS_X(%a4),%d2
	move.l	%d2,%d3
	subi.l	#1792,%d2
	addi.l	#1792,%d3
	move.l	OBJ_POS_Y(%a4),%d4
	move.l	%d4,%d5
	subi.l	#7680,%d4
	subi.l	#256,%d5
	jsr	BODY_CONTACT
	jsr	FP_FLASH
	movea.l	FP_SPRITE(%a4),%a0
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	move.w	FP_ZOOM(%a4),%d4
	move.w	FP_FRAME(%a4),%d5
	andi.w	#1,%d5
	jsr	FLAT_ZOOMED_F
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	addi.w	#120,%d0
	cmpi.w	#240,%d0
	bhi	gone
	addi.w	#176,%d1
	cmpi.w	#352,%d1
	bhi	gone
	addq.w	#1,FP_FRAME(%a4)
	rts

gone:	clr.w	OBJ_TYPE(%a4)
	rts
