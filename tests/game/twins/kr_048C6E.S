| Aimed shot, first frame: on to the approach, the screen offset from the
| origin and z kept for the spawn flash, then an approach frame that moves
| neither z nor the speed.
#include "enemy_shots.inc"

	jmp	first			| the approach follows at 0x048CAA

	.section .far,"ax"
first:	move.l	#AIMED_APPROACH,OBJ_STATE(%a4)
	clr.w	OBJ_HIT_FLASH(%a4)
	movea.l	AIMED_ORIGIN(%a4),%a1
	move.l	OBJ_POS_X(%a4),%d0
	sub.l	CAMERA_X,%d0
	asr.l	#8,%d0
	sub.w	(%a1),%d0
	move.w	%d0,AIMED_FLASH_X(%a4)
	move.l	OBJ_POS_Y(%a4),%d0
	asr.l	#8,%d0
	sub.w	2(%a1),%d0
	move.w	%d0,AIMED_FLASH_Y(%a4)
	move.l	OBJ_POS_Z(%a4),AIMED_FIRST_Z(%a4)
	clr.w	AIMED_COUNTER(%a4)
	AIMED_APPROACH_FRAME 1
