| A free piece slot: the first whose type word is 0 takes type d0.w and
| its handler; a3 and d7 name it.
#include "scripted.h"

	jmp	take			| the handler longs lie at 0x07394C

	.section .far,"ax"
take:	lea	SC_SLOTS(%a4),%a3
	moveq	#SC_SLOT_COUNT - 1,%d7
1:	tst.w	SC_PC_TYPE(%a3)
	beq.s	2f
	lea	SC_SLOT_SIZE(%a3),%a3
	dbf	%d7,1b
	moveq	#-1,%d7			| none free: a3 just past the slots
	rts
2:	move.w	%d0,SC_PC_TYPE(%a3)
	move.l	(SC_PIECE_HANDLERS,%d0.w*4),SC_PC_HANDLER(%a3)
	rts
