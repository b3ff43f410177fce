| Drops the item an object carries (types 1..3) at the object's position.
#include "items.inc"

	jmp	drop			| the code does not fit before 0x027CCA

	.section .far,"ax"
drop:	moveq	#0,%d3
	move.b	OBJECT_ITEM(%a4),%d3
	beq.s	9f
	cmpi.w	#3,%d3
	bhi.s	9f
	FREE_SLOT 9f
	movem.l	OBJECT_X(%a4),%d0-%d2
	FILL_SLOT
9:	rts
