| Second gun vehicle set-up: hit points, colour, ground position, heading,
| exhaust slots, two smoke emitters, the first volley's timers and the
| script; then a parked vehicle only draws, a scripted one reads its
| script until a command moves it and runs the body's frame at once.
#include "gun_vehicle.h"

	jmp	init

	.section .far,"ax"
init:	move.w	#32,OBJ_SPRITE_ATTR(%a4)
	tst.b	GV_ITEM(%a4)
	beq.s	1f
	move.w	#62,OBJ_SPRITE_ATTR(%a4)
1:	move.w	#223,GV_HIT_POINTS(%a4)
	move.l	OBJ_POS_Y(%a4),%d0
	move.l	%d0,OBJ_GROUND_Y(%a4)
	sub.l	GV_CAMERA_Y,%d0
	move.l	%d0,OBJ_POS_Y(%a4)
	move.w	#256,OBJ_SCREEN_Y(%a4)
	clr.l	OBJ_VEL_X(%a4)
	clr.l	OBJ_VEL_Y(%a4)
	moveq	#0,%d0
	move.b	GV_ANGLES(%a4),%d0
	lsl.w	#8,%d0
	move.w	%d0,SV_HEADING(%a4)
	moveq	#0,%d0			| the exhaust slots all free
	lea	SV_SLOTS(%a4),%a0
	move.w	#SV_SLOTS_N - 1,%d1
2:	clr.b	(%a0)
	lea	SV_SLOT_SIZE(%a0),%a0
	dbf	%d1,2b
	jsr	0x05D046
	move.l	%a1,SV_SMOKE_LEFT(%a4)
	jsr	0x05D046
	move.l	%a1,SV_SMOKE_RIGHT(%a4)
	moveq	#12,%d0
	move.w	GV_DIFFICULTY,%d1
	lsr.w	#2,%d1
	sub.w	%d1,%d0
	move.w	%d0,SV_SHOT_TIMER(%a4)
	move.w	GV_DIFFICULTY,%d0
	lsr.w	#3,%d0
	addq.w	#2,%d0
	move.w	%d0,SV_VOLLEY(%a4)
	moveq	#0,%d0
	move.b	GV_SCRIPT(%a4),%d0
	move.l	(SV_SCRIPTS,%d0.w*4),SCRIPT_POINTER(%a4)
	clr.w	MOVE_COMMAND(%a4)
	clr.w	SPEED_BASE(%a4)
	moveq	#0,%d0
	move.b	GV_ENTRY(%a4),%d0
	movea.l	(SV_ENTRIES,%d0.w*4),%a0
	move.l	%a0,OBJ_STATE(%a4)
	cmpa.l	#SV_PARKED_ENTRY,%a0
	bne.s	read
	move.l	#SV_TAIL,OBJ_STATE(%a4)
	jmp	SV_TAIL_TWIN
read:	jsr	SCRIPT_READER
	cmpi.w	#ENTRY_HOLD,SCRIPT_OP(%a4)
	bne.s	3f
	move.l	#SV_TAIL,OBJ_STATE(%a4)
	jmp	SV_TAIL_TWIN
3:	move.l	#SV_BODY,OBJ_STATE(%a4)
	tst.w	MOVE_ACTIVE(%a4)
	beq.s	read
	jsr	SCRIPT_STEP
	jmp	SV_TURN_TWIN
