| The first idle cycling element revived: timer 4 and a random place in
| the 600 x 600 screen units of its table.
#include "elements.h"

	lea	EL_TABLE(%a4),%a3
	move.w	#EL_CYCLE_SLOTS - 1,%d0	| a word count: the high word stays
1:	tst.w	(%a3)
	bmi.s	2f
	lea	16(%a3),%a3
	dbf	%d0,1b
	rts
2:	clr.b	(%a3)
	move.w	#4,2(%a3)
	move.l	EL_RNG,%d0
	bsr.s	place
	move.l	%d1,4(%a3)
	ror.l	#3,%d0
	bsr.s	place
	move.l	%d1,8(%a3)
	rts

| d1 := (d0.w mod 600) << 8.
place:	moveq	#0,%d1
	move.w	%d0,%d1
	divu.w	#600,%d1
	clr.w	%d1
	swap	%d1
	lsl.l	#8,%d1
	rts
