| The ranking back to its defaults from ROM.

#include "ranking.h"

	jmp	reset			| the qualification test is at 0x0A447C

	.section .far,"ax"
reset:	movem.l	%d0/%a0-%a1,-(%sp)
	lea	RANKING_DEFAULTS,%a0
	lea	RANKING,%a1
	moveq	#RANKING_SIZE / 4 - 1,%d0
1:	move.l	(%a0)+,(%a1)+
	dbf	%d0,1b
	movem.l	(%sp)+,%d0/%a0-%a1
	rts
