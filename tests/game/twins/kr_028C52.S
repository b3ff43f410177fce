| Depth-plane priority of the object at a4: its depth against the planes,
| the group into bits 6-7 of its sprite attribute word.
#include "display_lists.h"

	jmp	object_priority		| the code does not fit before the routine at 0x028C7C

	.section .far,"ax"
object_priority:
	moveq	#0,%d1
	move.w	PRIORITY_BANDS,%d0
	bmi	9f
	move.l	16(%a4),%d2
	lea	PRIORITY_BANDS + 2,%a0
1:	cmp.l	(%a0),%d2
	ble	2f
	addi.b	#64,%d1
2:	addq.l	#8,%a0
	dbra	%d0,1b
9:	andi.w	#0x3F,70(%a4)
	or.w	%d1,70(%a4)
	rts
