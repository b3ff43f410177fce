| d0 := 0 when every present part has reached its targets (the head too
| unless headless), a3 past the parts; else d0 := 1, a3 at the first part
| that has not. d1 counts the parts down from 3.
#include "rotor.inc"

	moveq	#3,%d1
	lea	RT_PARTS(%a4),%a3
1:	tst.w	RT_STATUS(%a3)
	bmi.s	2f
	AT_TARGETS 8f
	tst.b	RT_HEADLESS(%a3)
	bne.s	2f
	move.w	RT_HEAD(%a3),%d0
	asr.w	#4,%d0
	cmp.w	RT_T_HEAD(%a3),%d0
	bne.s	8f
2:	lea	RT_PART_SIZE(%a3),%a3
	subq.l	#1,%d1
	bpl.s	1b
	moveq	#0,%d0
	rts
8:	moveq	#1,%d0
	rts
