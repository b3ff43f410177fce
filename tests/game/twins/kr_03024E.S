| A free shot: the first free laser the player may use goes straight up the
| screen, or at the fixed target point while it is active.
#include "lasers.h"

	jmp	shot			| the code does not fit before 0x0302D8

	.section .far,"ax"
shot:	lea	LASERS_1,%a1
	tst.w	PLAYER_NUMBER(%a4)
	beq.s	1f
	lea	LASERS_2,%a1
1:	move.w	LASER_COUNT_OF(%a4),%d0
	subq.w	#1,%d0
	bmi.s	9f
	cmpi.w	#LASER_COUNT - 1,%d0
	ble.s	2f
	moveq	#LASER_COUNT - 1,%d0
2:	tst.w	LASER_STATE(%a1)
	beq.s	take
	lea	LASER_BYTES(%a1),%a1
	dbra	%d0,2b
9:	rts
take:	move.w	#1,LASER_STATE(%a1)
	clr.w	LASER_LOCK_NUMBER(%a1)
	move.l	#DUMMY_TARGET,LASER_TARGET(%a1)
	move.w	#FREE_SHOT_SCREEN,LASER_TARGET_SCREEN(%a1)
	move.w	#FREE_SHOT_SCREEN,LASER_TARGET_SCREEN + 2(%a1)
	move.l	PLAYER_POS_X(%a4),LASER_TARGET_POS(%a1)
	move.l	#FREE_SHOT_Y,LASER_TARGET_POS + 4(%a1)
	move.l	#FREE_SHOT_Z,LASER_TARGET_POS + 8(%a1)
	st	LASER_FIRED(%a1)
	tst.b	FIXED_TARGET
	bpl.s	9b
	movem.l	FIXED_POINT,%d0-%d2
	movem.l	%d0-%d2,LASER_TARGET_POS(%a1)
	move.l	#FIXED_TARGET_MASK,LASER_TARGET(%a1)
	rts
