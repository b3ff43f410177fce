| Waits until the watched gun (the left one while it has hit points, else
| the right one) is attached or done flying, then gives every part that
| still has hit points its second-phase routine and starts the hold.
#include "boss_states.inc"

| The slot at \slot takes \routine while its hit points are not negative,
| as a call returning to \back would.
.macro	GIVE slot, routine, back
	move.l	#\back,(%sp)
	lea	\routine,%a0
	tst.w	\slot+BS_SLOT_HP(%a4)
	bmi.s	.Llost\@
	move.l	%a0,\slot+BS_SLOT_ROUTINE(%a4)
.Llost\@:
.endm

	FAR_ENTRY
	tst.w	BS_GUN_LEFT+BS_SLOT_HP(%a4)
	bmi.s	1f
	move.w	BS_GUN_LEFT(%a4),%d0
	bra.s	2f
1:	tst.w	BS_GUN_RIGHT+BS_SLOT_HP(%a4)
	bmi.s	3f
	move.w	BS_GUN_RIGHT(%a4),%d0
2:	cmpi.w	#1,%d0
	beq.s	3f
	cmpi.w	#3,%d0
	beq.s	3f
	jmp	ST_TAIL
3:	move.l	#ST_HOLD,BS_STATE(%a4)
	subq.l	#4,%sp
	GIVE	BS_GUN_LEFT, RA_GUN_LEFT, 0x043BAE
	GIVE	BS_GUN_RIGHT, RA_GUN_RIGHT, 0x043BB6
	GIVE	BS_SHOULDER_LEFT, RA_SHOULDER_LEFT, 0x043BBE
	GIVE	BS_SHOULDER_RIGHT, RA_SHOULDER_RIGHT, 0x043BC6
	GIVE	BS_ARM_LEFT, RA_ARM_LEFT, 0x043BCE
	GIVE	BS_ARM_RIGHT, RA_ARM_RIGHT, 0x043BD6
	addq.l	#4,%sp
	move.w	#80,BS_TIMER(%a4)
	subq.w	#1,BS_TIMER(%a4)
	jmp	ST_TAIL
