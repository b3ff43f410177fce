| The flight to the target point. Within 2048 of it on both axes the boss
| arrives, which its own code takes on: no case arrives.
#include "boss_opening.inc"

	jmp	flight

	.section .far,"ax"
flight:	move.l	BOSS_TARGET_X(%a4),%d0
	sub.l	OBJ_POS_X(%a4),%d0
	addi.l	#2048,%d0
	cmpi.l	#4096,%d0
	bhi.s	1f
	move.l	BOSS_TARGET_Y(%a4),%d0
	sub.l	OBJ_POS_Y(%a4),%d0
	addi.l	#2048,%d0
	cmpi.l	#4096,%d0
1:	jmp	MONITOR
