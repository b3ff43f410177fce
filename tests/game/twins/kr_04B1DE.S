| Ground turret aiming: while no laser is locked on it the barrel turns
| toward the nearer player and fires by its delay; then its frame.
#include "ground_enemy.inc"

	jmp	aiming

	.section .far,"ax"
aiming:	tst.b	OBJ_LOCKS(%a4)
	bne	1f
	tst.b	GE_LOCK_MASK_2(%a4)
	bne	1f
	move.w	OBJ_SCREEN_X(%a4),%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	jsr	0x04B4F6
	move.b	%d0,TURRET_TARGET(%a4)
	move.w	%d1,TURRET_DISTANCE(%a4)
	TURN_TOWARD BARREL_ANGLE, TURRET_TARGET, 576
	DIRECTION_FRAME BARREL_ANGLE, BARREL_FRAME, BARREL_FRAME_PREV
	FIRE_DECISION TURRET_DELAY, TURRET_TARGET, BARREL_ANGLE, TURRET_DISTANCE, -16, 136, -112, 224
1:	TURRET_FRAME
