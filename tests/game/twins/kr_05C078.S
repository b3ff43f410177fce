| Exhaust trail attached: let go when the parent's record no longer holds
| the parent's type or the parent released it; a trail let go with no live
| puff is freed. The puffs are drawn every other frame through a group
| entry in the depth list.
#include "puffs.h"

	jmp	attached
	jmp	search			| TRAIL_SEARCH, for the let-go state

	.section .far,"ax"
attached:
	movea.l	TRAIL_OWNER(%a4),%a0
	move.w	TRAIL_OWNER_TYPE(%a4),%d0
	cmp.w	(%a0),%d0
	bne.s	1f
	tst.b	TRAIL_GONE(%a4)
	beq.s	draw
1:	move.l	#TRAIL_LET_GO,OBJ_STATE(%a4)
	st	TRAIL_GONE(%a4)
	lea	TRAIL_FIRST(%a4),%a0
	move.w	#TRAIL_PUFFS_N - 1,%d1
search:	tst.b	(%a0)
	bne.s	draw
	addq.l	#TRAIL_PUFF_SIZE,%a0
	dbf	%d1,search
	clr.w	OBJ_TYPE(%a4)
	rts
draw:	addq.b	#1,TRAIL_PARITY(%a4)
	btst	#0,TRAIL_PARITY(%a4)
	bne.s	9f
	move.l	OBJ_POS_Z(%a4),%d0
	asr.l	#8,%d0
	addi.w	#256,%d0
	lea	TRAIL_DRAW,%a0
	jmp	GROUP_ENTRY_ROUTINE
9:	rts
