| Depth step of a new item: a deep item's position is brought to the plane
| through its depth divisor; one behind the view is freed and the caller
| left with it.
#include "emitter_lists.h"
#include "items.h"

	jmp	step			| the code does not fit before 0x02817E

	.section .far,"ax"
step:	move.l	ITEM_Z(%a4),%d0
	beq.s	9f
	asr.l	#8,%d0
	addi.w	#256,%d0
	ble.s	behind
	move.l	ITEM_X(%a4),%d1
	sub.l	CAMERA_X,%d1
	divs.w	%d0,%d1			| an overflow keeps the dividend's low word
	ext.l	%d1
	asl.l	#8,%d1
	add.l	CAMERA_X,%d1
	move.l	%d1,ITEM_X(%a4)
	move.l	ITEM_Y(%a4),%d1
	divs.w	%d0,%d1
	ext.l	%d1
	asl.l	#8,%d1
	move.l	%d1,ITEM_Y(%a4)
9:	rts
behind:	move.l	#ITEM_FREE,(%a4)
	addq.l	#4,%sp
	rts
