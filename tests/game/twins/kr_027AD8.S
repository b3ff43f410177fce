| All sparks freed; the next one is searched for from the back.
#include "sparks.h"

	jmp	clear

	.section .far,"ax"
clear:
	lea	SPARK_SLOTS,%a0
	moveq	#SPARK_COUNT - 1,%d0
1:	move.w	#0xFFFF,(%a0)
	lea	SPARK_SLOT_SIZE(%a0),%a0
	dbf	%d0,1b
	clr.b	SPARK_TOGGLE
	rts
