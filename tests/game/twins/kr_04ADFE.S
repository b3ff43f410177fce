| Scripted ground enemy body: the gun (aimed at the nearer player once its
| delay is out, firing by its mode) while no laser is locked on it, laser
| damage, the gun and hull sprites on the ground layer, then off the top
| of the screen it is freed, else it may be locked on.
#include "ground_enemy.inc"

	jmp	body

	.section .far,"ax"
body:	tst.w	GUN_MODE(%a4)
	beq	drawn
	tst.b	OBJ_LOCKS(%a4)
	bne	drawn
	tst.b	GE_LOCK_MASK_2(%a4)
	bne	drawn
	tst.w	AIM_DELAY(%a4)
	bmi.s	1f
	subq.w	#1,AIM_DELAY(%a4)
	bpl	drawn
1:	move.w	OBJ_SCREEN_X(%a4),%d0
	ext.l	%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	ext.l	%d1
	jsr	0x04B4F6
	move.b	%d0,TARGET_ANGLE(%a4)
	move.w	%d1,TARGET_DISTANCE(%a4)
	TURN_TOWARD GUN_ANGLE, TARGET_ANGLE, 512
	DIRECTION_FRAME GUN_ANGLE, GUN_FRAME, GUN_FRAME_PREV
	cmpi.w	#1,GUN_MODE(%a4)
	beq	drawn
	FIRE_DECISION FIRE_DELAY, TARGET_ANGLE, GUN_ANGLE, TARGET_DISTANCE, -20, 140, -110, 220
drawn:	GROUND_PROJECTION
	LASER_DAMAGE
	ON_GROUND
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	FLASH_COLOUR
	LAYER_POINT
	moveq	#0,%d5
	move.b	GUN_FRAME(%a4),%d5
	lsr.b	#4,%d5
	lea	GUN_SPRITE,%a0
	jsr	0x02A4D4
	LAYER_POINT
	moveq	#0,%d5
	move.b	HULL_FRAME(%a4),%d5
	lsr.b	#4,%d5
	lea	HULL_SPRITE,%a0
	jsr	0x02A514
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	cmpi.w	#-184,%d1
	bge.s	1f
	lea	OBJ_LOCKS(%a4),%a0
	jsr	0x030884
	clr.w	OBJ_TYPE(%a4)
	rts
1:	move.w	#3,%d2
	moveq	#0,%d4
	jmp	0x03058A
