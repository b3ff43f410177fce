| The boss approaches its attack point; there it brakes, arms the living
| guns for their bursts and starts the first attack at once. On the way
| the phase monitor runs.
#include "boss_opening.inc"

	jmp	approach

	.section .far,"ax"
approach:
	move.l	BOSS_TARGET_Y(%a4),%d0
	cmp.l	OBJ_POS_Y(%a4),%d0
	bgt.s	1f
	clr.w	BOSS_CYCLE(%a4)
	move.l	#ST_BURSTS,OBJ_STATE(%a4)
	move.l	#BOSS_BRAKE,BOSS_MOVEMENT(%a4)
	lea	LEFT_GUN_ARMED,%a0
	tst.w	SLOT_LEFT_GUN + SLOT_HP(%a4)
	bmi.s	2f
	move.l	%a0,SLOT_LEFT_GUN + SLOT_ROUTINE(%a4)
2:	lea	RIGHT_GUN_ARMED,%a0
	tst.w	SLOT_RIGHT_GUN + SLOT_HP(%a4)
	bmi.s	3f
	move.l	%a0,SLOT_RIGHT_GUN + SLOT_ROUTINE(%a4)
3:	TIMER_FROM_DIFFICULTY 64, 1
	jmp	ST_BURSTS
1:	jmp	MONITOR
