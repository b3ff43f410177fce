| The carrier's start: its box and hit sizes from its depth, its start y
| below the screen and climbing speed, its hit points and launch interval,
| then the state's first frame.
#include "carrier_enemy.h"

	jmp	start			| the difficulty tables lie at 0x04EA28

	.section .far,"ax"
start:	move.w	#34,CE_ATTR(%a4)
	move.l	#4096,CE_HALF_W(%a4)
	move.l	#4096,CE_HALF_H(%a4)
	clr.w	CE_PHASE(%a4)
	clr.w	CE_SUBPHASE(%a4)
	clr.w	CE_TURN(%a4)
	clr.w	CE_OPENING(%a4)
	clr.w	CE_LAUNCHED(%a4)
	clr.w	CE_LOCKED(%a4)
	clr.w	CE_CLIMBED(%a4)
	clr.w	CE_WORD_136(%a4)
	move.w	#-1,CE_WORD_130(%a4)
	move.b	#192,CE_LAST_DIRECTION(%a4)
	clr.b	CE_COUNTDOWN(%a4)
	move.w	#0xC000,CE_HEADING(%a4)
	move.l	CE_POS_Z(%a4),%d0
	asr.l	#8,%d0
	addi.w	#256,%d0		| the depth scale d
	move.w	%d0,%d1
	muls.w	#184,%d1
	andi.l	#0xFFFFFF00,%d1
	addi.l	#4096,%d1
	move.l	%d1,CE_EXTENT_X(%a4)
	muls.w	#5,%d0
	asr.l	#3,%d0
	addi.l	#24,%d0
	lsl.l	#8,%d0
	move.l	%d0,CE_EXTENT_Y(%a4)
	move.l	%d0,CE_POS_Y(%a4)
	clr.l	CE_VEL_X(%a4)
	move.l	#-1024,CE_VEL_Y(%a4)
	clr.l	CE_VEL_Z(%a4)
	move.w	#73,CE_HIT_POINTS(%a4)
	move.w	CE_DIFFICULTY,%d0
	tst.b	CE_SPAWN_VARIANT(%a4)
	beq.s	1f
	move.w	#2,CE_PHASE(%a4)
	move.w	%d0,%d1
	add.w	%d1,%d1
	add.w	%d1,%d1
	move.l	(CE_SPEEDS,%d1.w),CE_VEL_Y(%a4)
	move.w	#121,CE_HIT_POINTS(%a4)
1:	move.b	(CE_INTERVALS,%d0.w),CE_INTERVAL(%a4)
	move.l	#CE_STATE,4(%a4)
	jmp	CE_STATE
