| Depth-plane priority: 64 in d3's low byte for each plane nearer than the
| depth in d2.
#include "display_lists.h"

	jmp	count		| the code does not fit before the object priority at 0x028C52

	.section .far,"ax"
count:
	moveq	#0,%d3
	move.w	PRIORITY_BANDS,%d0
	bmi	9f
	lea	PRIORITY_BANDS + 2,%a0
1:	cmp.l	(%a0),%d2
	ble	2f
	addi.b	#64,%d3
2:	addq.l	#8,%a0
	dbra	%d0,1b
9:	rts
