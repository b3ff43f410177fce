| The cycling elements' clocks: each live slot's two 16.16 counters move
| half a step, wrapping past 5 to 0, and its timer runs down to 0.
#include "elements.h"

	lea	EL_TABLE(%a4),%a3
	moveq	#EL_CYCLE_SLOTS - 1,%d0
1:	tst.w	(%a3)
	bmi.s	4f
	addi.l	#0x8000,4(%a3)
	cmpi.w	#5,4(%a3)
	ble.s	2f
	clr.w	4(%a3)
2:	addi.l	#0x8000,8(%a3)
	cmpi.w	#5,8(%a3)
	ble.s	3f
	clr.w	8(%a3)
3:	tst.w	2(%a3)
	beq.s	4f
	subq.w	#1,2(%a3)
4:	lea	16(%a3),%a3
	dbf	%d0,1b
	moveq	#-1,%d0
	rts
