| Boss state: launch the guns while the deciding gun (the left one unless
| it is lost) is attached, then wait until a flight is over; then the
| sweep start (at once when both guns are lost).
#include "boss_sweep.inc"

	jmp	launch

	.section .far,"ax"
launch:	lea	BS_GUN_L(%a4),%a0
	tst.w	BS_GUN_L+BS_HP(%a4)
	bpl.s	1f
	tst.w	BS_GUN_R+BS_HP(%a4)
	bmi.s	start
	lea	BS_GUN_R(%a4),%a0
1:	cmpi.w	#1,(%a0)
	bne.s	2f
	move.l	#BS_LAUNCH,BS_STATE(%a4)
	GUN_SETTERS BS_GUN_L_LAUNCH, BS_GUN_R_LAUNCH
	clr.l	BS_VX(%a4)
	clr.l	BS_VY(%a4)
	jmp	BS_MONITOR
| Waiting: a flight over on either side, whatever the hit points.
2:	cmpi.w	#3,BS_GUN_L(%a4)
	beq.s	start
	cmpi.w	#3,BS_GUN_R(%a4)
	beq.s	start
	jmp	BS_MONITOR
start:	clr.w	BS_CYCLE(%a4)
	move.b	BS_RNG,BS_SWEEP_SIDE(%a4)
	clr.l	BS_POINT_X(%a4)
	ATTACK_CHOICE
