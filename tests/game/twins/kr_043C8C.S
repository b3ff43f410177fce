| Waits until a side part has slid out, then starts the last hold of the
| second phase with its first count.
#include "boss_states.inc"

	FAR_ENTRY
	cmpi.w	#2,BS_SIDE_LEFT(%a4)
	beq.s	1f
	cmpi.w	#2,BS_SIDE_RIGHT(%a4)
	bne.s	2f
1:	move.l	#ST_LAST,BS_STATE(%a4)
	move.w	#48,BS_TIMER(%a4)
	subq.w	#1,BS_TIMER(%a4)
2:	jmp	ST_TAIL
