| Ground gun vehicle set-up: hit points, colour, ground position, tread
| frame, hull and turret from the spawn bytes, script; then the entry kind
| of byte +65 runs at once: fixed gun aiming or firing, scripted aiming or
| firing, waiting, or approach.
#include "gun_vehicle.inc"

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
	move.w	GV_RNG,%d0
	andi.w	#7,%d0
	move.w	(GV_TREAD_START,%d0.w*2),GV_TREAD_FRAME(%a4)
	clr.w	GV_TREAD_TIMER(%a4)
	moveq	#-2,%d2
	move.b	GV_ANGLES(%a4),%d0
	andi.b	#0xF0,%d0
	beq.s	2f
	st	GV_REVERSED(%a4)
	move.w	#2,%d2
	move.w	#2,GV_TURRET_DY(%a4)
	bra.s	3f
2:	clr.b	GV_REVERSED(%a4)
	move.w	#-2,GV_TURRET_DY(%a4)
3:	move.b	GV_ANGLES(%a4),%d1
	lsl.w	#8,%d1
	lsl.w	#4,%d1
	move.w	%d1,GV_TARGET(%a4)
	move.w	%d1,GV_TURRET(%a4)
	move.w	%d1,GV_FRAME(%a4)
	move.w	%d1,GV_FRAME_PREV(%a4)
	clr.w	GV_GUN_MODE(%a4)
	clr.w	GV_FIRE_TIMER(%a4)
	clr.w	GV_AIM_TIMER(%a4)
	moveq	#0,%d0
	move.b	GV_SCRIPT(%a4),%d0
	move.l	(GV_SCRIPTS,%d0.w*4),SCRIPT_POINTER(%a4)
	clr.w	SPEED_BASE(%a4)
	move.b	GV_ENTRY(%a4),%d0
	movea.l	(GV_ENTRIES,%d0.w*4),%a0
	move.l	%a0,OBJ_STATE(%a4)
	subq.b	#1,%d0
	bmi.s	aiming
	beq.s	firing
	subq.b	#2,%d0
	bmi.s	scripted_aiming
	beq.s	scripted_firing
	subq.b	#1,%d0
	beq.s	waiting
	move.l	#GV_APPROACH,OBJ_STATE(%a4)
	move.w	#2,GV_GUN_MODE(%a4)
	jmp	GV_APPROACH
waiting:
	move.l	#GV_WAITING,OBJ_STATE(%a4)
	move.w	#1,GV_GUN_MODE(%a4)
	jmp	GV_WAITING
aiming:	move.w	#1,GV_GUN_MODE(%a4)
	move.l	#GV_GUN,OBJ_STATE(%a4)
	jmp	GV_GUN
firing:	move.w	#2,GV_GUN_MODE(%a4)
	move.l	#GV_GUN,OBJ_STATE(%a4)
	jmp	GV_GUN
scripted_firing:
	jmp	GV_SCRIPTED_TWIN
scripted_aiming:
	move.w	#1,GV_GUN_MODE(%a4)
	SCRIPT_LOOP GV_AIM_SCRIPTED, 1
