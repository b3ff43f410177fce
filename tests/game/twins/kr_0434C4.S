| Waits for the bursts to end; then the boss brakes, arms the living
| shoulders for fan A and counts the fan delay's first frame at once.
#include "boss_opening.inc"

	jmp	wait

	.section .far,"ax"
wait:	tst.b	BOSS_REQUESTS(%a4)
	bne.s	1f
	move.l	#ST_FAN_DELAY,OBJ_STATE(%a4)
	move.l	#BOSS_BRAKE,BOSS_MOVEMENT(%a4)
	lea	LEFT_FAN_A_ARMED,%a0
	jsr	LEFT_SHOULDER_TAKES
	lea	RIGHT_FAN_A_ARMED,%a0
	jsr	RIGHT_SHOULDER_TAKES
	TIMER_FROM_DIFFICULTY 12, 2
	TIMER_DOWN
	bpl.s	1f
	move.l	#ST_FANS_WAIT,OBJ_STATE(%a4)
	move.b	#12,BOSS_REQUESTS(%a4)
1:	jmp	MONITOR
