| The free fragments among the first burst_count entries.
#include "entries.h"

	jmp	body
	.section .far,"ax"
body:
	moveq	#0,%d0
	lea	ENTRIES(%a4),%a3
	moveq	#0,%d7
	move.w	BURST_COUNT(%a4),%d7
	bra.s	2f
1:	tst.b	(%a3)
	bne.s	3f
	addq.l	#1,%d0
3:	lea	ENTRY_SIZE(%a3),%a3
2:	dbf	%d7,1b
	rts
