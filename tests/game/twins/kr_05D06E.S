| Smoke emitter emission: the emitter (a1) moves to the point given (the
| depth one step nearer) and its first free puff starts there, moving at
| speed d4.w along the direction d3.b; with all 18 live none starts.
#include "puffs.h"

	addi.l	#256,%d2
	movem.l	%d0-%d2,OBJ_POS_X(%a1)
	move.w	#SMOKE_PUFFS_N - 1,%d5
	lea	SMOKE_FIRST(%a1),%a1
1:	tst.b	(%a1)
	beq.s	2f
	lea	SMOKE_PUFF_SIZE(%a1),%a1
	dbf	%d5,1b
	rts
2:	st	(%a1)+
	st	(%a1)+
	asr.l	#8,%d2
	move.w	%d2,(%a1)+
	move.l	%d0,(%a1)+
	move.l	%d1,(%a1)+
	move.b	%d3,%d0
	move.w	%d4,%d1
	jsr	0x04B638
	move.w	%d0,(%a1)
	move.w	%d1,2(%a1)
	rts
