| Waits for the fans to end; then the cycle is counted and the pause
| starts at once. What follows a third cycle is the boss's own code: no
| case comes that far.
#include "boss_opening.inc"

	jmp	wait

	.section .far,"ax"
wait:	tst.b	BOSS_REQUESTS(%a4)
	bne.s	1f
	addq.w	#1,BOSS_CYCLE(%a4)
	cmpi.w	#2,BOSS_CYCLE(%a4)
	bhi.s	1f
	move.l	#ST_PAUSE,OBJ_STATE(%a4)
	TIMER_FROM_DIFFICULTY 10, 1
	jmp	ST_PAUSE
1:	jmp	MONITOR
