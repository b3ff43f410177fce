| Scripted ground enemy, start: colour, hit points, ground y, hull and gun
| directions from the spawn byte, delays, the script by number; then the
| entry state from the table runs at once. The three entry states that
| have no entry of their own follow.
#include "ground_enemy.inc"

	jmp	start			| the entry state and script tables follow

	.section .far,"ax"
start:	moveq	#32,%d0
	tst.b	GE_SPAWN_LOOK(%a4)
	beq.s	1f
	moveq	#62,%d0
1:	move.w	%d0,OBJ_SPRITE_ATTR(%a4)
	move.w	#223,GE_HIT_POINTS(%a4)
	move.w	#-1,OBJ_HIT_FLASH(%a4)
	move.l	OBJ_POS_Y(%a4),%d0
	move.l	%d0,OBJ_GROUND_Y(%a4)
	sub.l	GE_CAMERA_Y,%d0
	move.l	%d0,OBJ_POS_Y(%a4)
	moveq	#0,%d0
	move.b	GE_SPAWN_ANGLES(%a4),%d0
	move.w	%d0,%d1
	andi.w	#0xF0,%d0
	lsl.w	#8,%d0
	move.w	%d0,HULL_ANGLE(%a4)
	move.w	%d0,HULL_FRAME(%a4)
	move.w	%d0,HULL_FRAME_PREV(%a4)
	moveq	#12,%d0
	lsl.w	%d0,%d1
	move.w	%d1,TARGET_ANGLE(%a4)
	move.w	%d1,GUN_ANGLE(%a4)
	move.w	%d1,GUN_FRAME(%a4)
	move.w	%d1,GUN_FRAME_PREV(%a4)
	clr.w	FIRE_DELAY(%a4)
	moveq	#40,%d0
	sub.w	GE_DIFFICULTY,%d0
	move.w	%d0,AIM_DELAY(%a4)
	moveq	#0,%d0
	move.b	GE_SPAWN_SCRIPT(%a4),%d0
	lea	SCRIPT_TABLE,%a0
	move.l	(%a0,%d0.w*4),SCRIPT_POINTER(%a4)
	clr.w	MOVE_COMMAND(%a4)
	clr.w	SPEED_BASE(%a4)
	moveq	#15,%d0
	and.b	GE_SPAWN_STATE(%a4),%d0
	lea	ENTRY_STATES,%a0
	movea.l	(%a0,%d0.w*4),%a0
	move.l	%a0,OBJ_STATE(%a4)
	jmp	(%a0)

| The gun aims only while the difficulty is below the spawn's threshold,
| else it fires as well.
gun_by_level:
	move.w	#2,GUN_MODE(%a4)
	bsr.s	below_threshold
	bcc.s	standing
	move.w	#1,GUN_MODE(%a4)
	bra.s	standing
gun_fires:
	move.w	#2,GUN_MODE(%a4)
standing:
	move.l	#STATE_STANDING,OBJ_STATE(%a4)
	jmp	STATE_STANDING

| C set when the difficulty is below the high nibble of the spawn byte.
below_threshold:
	moveq	#0,%d0
	move.b	GE_SPAWN_STATE(%a4),%d0
	lsr.b	#4,%d0
	cmp.w	GE_DIFFICULTY,%d0
	bhi.s	1f
	andi.b	#0xFE,%ccr
	rts
1:	ori.b	#1,%ccr
	rts

	.text
	.org	STATE_GUN_BY_LEVEL - 0x04AC66
	jmp	gun_by_level
	.org	STATE_GUN_FIRES - 0x04AC66
	jmp	gun_fires
	.org	STATE_MOVE_BY_LEVEL - 0x04AC66
	jsr	below_threshold
	bcc.s	1f
	move.w	#1,GUN_MODE(%a4)
	jmp	STATE_MOVING_AIMED
1:	jmp	STATE_MOVE_FIRING
