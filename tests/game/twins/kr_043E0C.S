| Holds the twin beam; when the count runs out, cycle 3 goes on to the
| second beam and a lost side part to the aimed bursts.
#include "boss_states.inc"

	FAR_ENTRY
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jmp	ST_TICK
1:	cmpi.w	#3,BS_CYCLE(%a4)
	bne.s	2f
	jmp	ST_SECOND_BEAM
2:	tst.w	BS_SIDE_RIGHT+BS_SLOT_HP(%a4)
	bmi.s	3f
	tst.w	BS_SIDE_LEFT+BS_SLOT_HP(%a4)
	bpl.s	4f
3:	jmp	ST_BURSTS
4:	jmp	ST_TICK
