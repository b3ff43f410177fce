| Boss state: sweep until both heavy shots are fired; then another charge
| while volleys are left, else the pause after the volleys.
#include "boss_sweep.inc"

	jmp	volley

	.section .far,"ax"
volley:	tst.b	BS_REQUESTS(%a4)
	beq.s	1f
	jmp	BS_SWEEP_STEP
1:	subq.w	#1,BS_VOLLEYS(%a4)
	bmi.s	2f
	move.l	#BS_CHARGE,BS_STATE(%a4)
	move.l	#BOSS_BRAKE,BOSS_MOVEMENT(%a4)
	jmp	BS_CHARGE_SETUP
2:	move.l	#BS_VOLLEY_PAUSE,BS_STATE(%a4)
	move.l	#BOSS_APPROACH_8,BOSS_MOVEMENT(%a4)
	moveq	#60,%d0
	sub.w	BS_DIFFICULTY,%d0
	move.w	%d0,BS_TIMER(%a4)
	jmp	BS_VOLLEY_PAUSE
