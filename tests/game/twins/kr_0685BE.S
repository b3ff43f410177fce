| The free aim entries among the six.
#include "entries.h"

	jmp	body
	.section .far,"ax"
body:
	lea	ENTRIES(%a4),%a3
	moveq	#0,%d1
	moveq	#AIM_ENTRIES - 1,%d0
1:	tst.w	(%a3)
	bne.s	2f
	addq.l	#1,%d1
2:	lea	ENTRY_SIZE(%a3),%a3
	dbf	%d0,1b
	rts
