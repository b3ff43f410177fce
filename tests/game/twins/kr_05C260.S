| Exhaust trail feed: the trail (a1) moves to the parent's point (d0-d2,
| the depth one step nearer) and takes a puff there in its first free slot;
| with all 36 live nothing is added.
#include "puffs.h"

	addi.l	#256,%d2
	movem.l	%d0-%d2,OBJ_POS_X(%a1)
	moveq	#TRAIL_PUFFS_N - 1,%d5
	lea	TRAIL_FIRST(%a1),%a1
1:	tst.b	(%a1)
	beq.s	2f
	addq.l	#TRAIL_PUFF_SIZE,%a1
	dbf	%d5,1b
	moveq	#-1,%d5
	rts
2:	st	(%a1)+
	st	(%a1)+
	asr.l	#8,%d2
	move.w	%d2,(%a1)+
	asr.l	#8,%d0
	move.w	%d0,(%a1)+
	asr.l	#8,%d1
	move.w	%d1,(%a1)+
	rts
