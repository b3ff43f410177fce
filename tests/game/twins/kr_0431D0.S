| The boss's init: the whole record, every part set up, then the ride-in
| state's code in the same frame.
#include "boss_opening.inc"

	jmp	init

	.section .far,"ax"
init:	move.w	#42,BOSS_SPRITE_ATTR(%a4)
	move.w	#4175,BOSS_HIT_POINTS(%a4)
	st	BOSS_HARMLESS(%a4)
	move.w	#-1,BOSS_HIT_FLASH(%a4)
	clr.w	BOSS_CYCLE(%a4)
	clr.w	BOSS_PHASE_FRAMES(%a4)
	clr.l	BOSS_LOSS_MASK(%a4)	| the mask, its changes, requests, beam
	clr.w	BOSS_BEAM_STATUS(%a4)
	move.l	CAMERA_Y,%d0
	add.l	OBJ_POS_Y(%a4),%d0
	move.l	%d0,BOSS_START_Y(%a4)
	move.l	#0x8000,OBJ_POS_Z(%a4)
	move.l	#6144,BOSS_HALF_W(%a4)
	move.l	#8192,BOSS_HALF_H(%a4)
	clr.l	BOSS_TARGET_X(%a4)
	clr.l	BOSS_TARGET_Y(%a4)
	jsr	NEARER_PLAYER
	move.l	%a1,BOSS_TARGET(%a4)
	moveq	#2,%d0
	moveq	#6,%d1
	lea	BOSS_ANIM_1(%a4),%a3
	bsr.s	animation
	moveq	#2,%d0
	moveq	#6,%d1
	lea	BOSS_ANIM_2(%a4),%a3
	bsr.s	animation
	.irp	setup, 0x0458EA, 0x0468D6, 0x0460DA, 0x046EBC, 0x0474A6, 0x047722, 0x04799E, 0x047BC4, 0x045326, 0x045488, 0x0455EA, 0x045742
	jsr	\setup
	.endr
	move.l	#ST_RIDE_IN,OBJ_STATE(%a4)
	move.l	#BOSS_MOVE_START,BOSS_MOVEMENT(%a4)
	clr.l	OBJ_VEL_X(%a4)
	clr.l	OBJ_VEL_Y(%a4)
	clr.l	BOSS_VEL_Z(%a4)
	clr.b	BOSS_WING_RELEASE(%a4)
	jmp	ST_RIDE_IN

| The animation record at a3 for script d0.w and emitter d1.w: its first
| step reads the script's first frame. a0 := the frame list.
animation:
	move.w	#-1,(%a3)
	lea	ANIM_EMITTERS,%a0
	move.l	0(%a0,%d1.w*4),12(%a3)
	lea	ANIM_SCRIPTS,%a0
	movea.l	0(%a0,%d0.w*4),%a0
	move.l	(%a0)+,8(%a3)
	move.w	(%a0)+,2(%a3)
	move.l	%a0,4(%a3)
	rts
