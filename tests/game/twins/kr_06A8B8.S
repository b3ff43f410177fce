| The launcher's speed from its first bay in state 1: the bay at +320
| takes the last speed of the table, half of it until the launcher has
| once had no bay in state 1.
#include "launcher.h"

	jmp	body
	.section .far,"ax"
body:
	move.w	#3,%d0
	lea	LN_BAYS(%a4),%a3
1:	cmpi.w	#1,BAY_STATE(%a3)
	beq.s	2f
	lea	LN_BAY_SIZE(%a3),%a3
	subq.w	#1,%d0
	bpl.s	1b
	clr.l	OBJ_VEL_X(%a4)
	move.w	#1,LN_FULL_SPEED(%a4)
	rts
2:	move.l	(BAY_SPEEDS,%d0.w*4),%d0
	tst.w	LN_FULL_SPEED(%a4)
	bne.s	3f
	asr.l	#1,%d0
3:	move.l	%d0,OBJ_VEL_X(%a4)
	rts
