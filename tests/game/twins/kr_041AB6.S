| After the spinner's end (a4): its puffs fly on and are drawn, and the
| record is freed once none is left.
#include "spinner.inc"

	jmp	after

	.section .far,"ax"
after:	MOVE_PUFFS
	PUFF_GROUP
	lea	SP_TRAIL(%a4),%a2
	moveq	#0,%d0
	moveq	#SP_PUFFS - 1,%d7
1:	add.w	PUFF_STATE(%a2),%d0
	lea	PUFF_BYTES(%a2),%a2
	dbf	%d7,1b
	tst.w	%d0
	bne.s	2f
	clr.w	OBJ_TYPE(%a4)
2:	rts
