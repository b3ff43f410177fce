| Entry state: the levels reset, the lives shown, the HUD routine picked,
| the ship's fields set for the fly-in from behind the camera, and the
| first fly-in step.
#include "ship.inc"
#include "sound.inc"

#define SOUND_ENTRY 29
#define FLY_IN_1 0x026DB2

	jmp	entry

	.section .far,"ax"
entry:
	jsr	0x026920
	clr.b	PL_ITEM_CHAIN(%a4)
	clr.b	PL_LASER_ITEM_CHAIN(%a4)
	jsr	0x0260E4
	move.l	#0x26220,PL_HUD_ROUTINE(%a4)
	tst.b	PL_HUD_MODE
	bmi.s	1f
	move.l	#0x267DC,PL_HUD_ROUTINE(%a4)
	move.w	#SOUND_ENTRY,-(%sp)
	bsr	gate
	addq.l	#2,%sp
1:	clr.b	PL_FIRE_BURST(%a4)
	move.w	#-1,PL_MUZZLE_FLASH(%a4)
	ori.b	#0x40,PL_HIT_FLAG(%a4)
	st	PL_NO_LOCK(%a4)
	move.l	#0x80008000,PL_LOCK_SIGHT(%a4)
	move.l	#0x80008000,PL_LOCK_SIGHT + 4(%a4)
	move.l	#-1,PL_WRECK_SCRIPT(%a4)
	move.w	#768,PL_SIGHT_EXTENT(%a4)
	move.b	#1,PL_SIGHT_STEP(%a4)
	move.w	#89,PL_POWER_FLASH(%a4)
	move.l	#-0x6800,%d0
	move.l	#0x38000,PL_SHIP_BANK(%a4)
	tst.w	PL_NUMBER(%a4)
	beq.s	2f
	move.l	#0x6800,%d0
	move.l	#-0x28000,PL_SHIP_BANK(%a4)
2:	move.l	PL_CAMERA_X,%d1
	sub.l	PL_X_CENTRE,%d1
	add.l	%d1,%d0
	asr.l	#2,%d1
	sub.l	%d1,%d0
	move.l	%d0,PLAYER_POS_X(%a4)
	move.l	#-0xB000,PLAYER_POS_Y(%a4)
	clr.l	PL_POS_Z(%a4)
	clr.l	PL_VEL_X(%a4)
	move.l	#1280,PL_VEL_Y(%a4)
	move.l	#1024,PL_VEL_Z(%a4)
	move.l	#FLY_IN_1,PL_STATE(%a4)
	FLY_ACCELERATE
	EXTEND_CHECK
	FLY_MOVE
	rts

	GATE_ROUTINE
