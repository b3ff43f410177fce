| Boss state: the short sweep, then the side test: the target player off
| to one side (7168..26112 either way) starts the heavy-shot charge, else
| fan B.
#include "boss_sweep.inc"

	jmp	short

	.section .far,"ax"
short:	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jmp	BS_SWEEP_STEP
1:	movea.l	BOSS_TARGET(%a4),%a0
	move.l	BS_X(%a0),%d0
	sub.l	BS_X(%a4),%d0
	bpl.s	2f
	neg.l	%d0
2:	cmpi.l	#BS_WINDOW_NEAR,%d0
	blt.s	fan
	cmpi.l	#BS_WINDOW_FAR,%d0
	bgt.s	fan
	move.w	BS_RNG,%d0
	andi.w	#1,%d0
	addq.w	#2,%d0
	move.w	%d0,BS_VOLLEYS(%a4)
	subq.w	#1,BS_VOLLEYS(%a4)
	move.l	#BS_CHARGE,BS_STATE(%a4)
	move.l	#BOSS_BRAKE,BOSS_MOVEMENT(%a4)
	jmp	BS_CHARGE_SETUP
fan:	FAN_B_SETUP
