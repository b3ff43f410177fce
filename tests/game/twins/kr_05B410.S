| Diving enemy set-up: along +y at speed 1664 on the screen line y = -168
| at its depth, the swing rate from the spawn course byte; on into the wait.
#include "pools.h"
#include "dive.h"

	jmp	setup

	.section .far,"ax"
setup:	move.l	#0x05B48A,OBJ_STATE(%a4)
	move.w	#0x4000,OBJ_HEADING(%a4)
	move.w	#0x4000,DV_YAW(%a4)
	move.w	#1664,DV_SPEED(%a4)
	move.l	#1664,OBJ_VEL_Y(%a4)
	move.l	#1664,DV_AIM_Y(%a4)
	clr.l	OBJ_VEL_X(%a4)
	clr.l	DV_AIM_X(%a4)
	clr.l	OBJ_VEL_Z(%a4)
	clr.l	DV_AIM_Z(%a4)
	clr.w	DV_BODY(%a4)
	clr.w	DV_PITCH(%a4)
	move.l	OBJ_POS_Z(%a4),%d0
	addi.l	#0x10000,%d0
	asr.l	#8,%d0
	muls.w	#-168,%d0
	move.l	%d0,OBJ_POS_Y(%a4)
	move.w	#-168,OBJ_SCREEN_Y(%a4)
	move.w	#25,DV_TIMER(%a4)
	moveq	#0,%d0
	moveq	#0,%d1
	move.b	DV_COURSE(%a4),%d1
	subi.b	#64,%d1
	bpl.s	.Lrate
	neg.b	%d1
.Lrate:	move.w	%d1,%d0
	add.w	%d0,%d0
	add.w	%d1,%d0
	move.w	%d0,DV_YAW_RATE(%a4)
	jmp	0x05B48A
