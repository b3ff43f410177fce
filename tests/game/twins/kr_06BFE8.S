| A bay in state 4 sets up its type-97 child beside it (the side from bit
| 0 of d7); any other bay has nothing to release.
#include "launcher.h"

	jmp	body
	.section .far,"ax"
body:
	cmpi.w	#4,BAY_STATE(%a3)
	beq.s	1f
	moveq	#0,%d0
	rts
1:	move.w	#97,%d3
	move.l	BAY_X(%a3),%d0
	move.l	BAY_Y(%a3),%d1
	moveq	#0,%d2
	btst	#0,%d7
	beq.s	2f
	addi.l	#0x3000,%d0
	move.l	#0x480000,%d4
	move.l	#0xB80000,%d5
	rts
2:	subi.l	#0x3000,%d0
	move.l	#0x380000,%d4
	move.l	#0xC80000,%d5
	rts
