| ROM checksum: the words of the first MB but its last word must sum to 0;
| any other sum goes on at the failure report.

#include "selftest.h"

#define CHECKSUM 0x00400000
#define CHECKSUM_END 0x000FFFFE

	jmp	checksum		| the work RAM test is at 0x0017C4

	.section .far,"ax"
checksum:
	clr.w	%d7
	suba.l	%a0,%a0
1:	add.w	(%a0)+,%d7
	move.w	#0,WATCHDOG
	cmpa.l	#CHECKSUM_END,%a0
	bne	1b
	move.w	%d7,%d0
	move.w	%d0,CHECKSUM
	beq	2f
	jmp	CHECKSUM_FAILED
2:	rts
