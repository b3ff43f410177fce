| A child of kind d6.w (doubled) into the first free child slot: the
| kind's animation and base tile, then d5, d2, d3, d0, d4, d1; a0 past the
| slot, a1 at the kind's row. Nothing when all eight are in use.
#include "fragments.h"

	jmp	child			| the kinds' table follows at 0x03CE30

	.section .far,"ax"
child:	add.w	%d6,%d6
	lea	(CHILD_KINDS,%d6.w*4),%a1
	movem.l	%d7/%a2,-(%sp)
	lea	CHILD_SLOTS(%a4),%a0
	moveq	#CHILD_COUNT-1,%d7
1:	tst.l	(%a0)
	beq.s	.Lfree
	lea	CHILD_BYTES(%a0),%a0
	dbra	%d7,1b
	bra.s	.Lend
.Lfree:	move.l	4(%a1),(%a0)+
	movea.l	(%a1),%a2
	move.w	(%a2),(%a0)
	addq.l	#4,%a0
	move.l	%d5,(%a0)+
	move.l	%d2,(%a0)+
	move.l	%d3,(%a0)+
	move.l	%d0,(%a0)+
	move.l	%d4,(%a0)+
	move.l	%d1,(%a0)+
.Lend:	movem.l	(%sp)+,%d7/%a2
	rts
