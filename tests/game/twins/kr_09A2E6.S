| d0 := the number of forming parts; a3 past the parts.
#include "rotor.inc"

	moveq	#0,%d0
	lea	RT_PARTS(%a4),%a3
	moveq	#3,%d7
1:	cmpi.w	#1,RT_STATUS(%a3)
	bne.s	2f
	addq.l	#1,%d0
2:	lea	RT_PART_SIZE(%a3),%a3
	dbf	%d7,1b
	rts
