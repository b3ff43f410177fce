| The shot-down carrier breaks up: two halves drifting apart on frames of
| one parity, the flash between them on the others, until the spread
| reaches 256.
#include "carrier.h"
#include "depth_list.h"
#include "emitter_lists.h"
#include "presentation.inc"

	jmp	breakup			| the code does not fit before 0x02890C

	.section .far,"ax"
breakup:
	move.l	VEL_Y(%a4),%d0
	add.l	%d0,POS_Y(%a4)
	move.w	#SPREAD_TARGET,%d4
	sub.w	CARRIER_SPREAD(%a4),%d4
	asr.w	#5,%d4
	add.w	CARRIER_SPREAD(%a4),%d4
	cmpi.w	#SPREAD_END,%d4
	blt.s	1f
	clr.w	OBJECT_TYPE(%a4)
	rts
1:	move.w	%d4,CARRIER_SPREAD(%a4)
	moveq	#CARRIER_COLOUR,%d3
	tst.w	FRAME_PARITY
	beq	flash
	move.w	CARRIER_ANIMATION(%a4),%d5
	addq.w	#1,%d5
	andi.w	#7,%d5
	move.w	%d5,CARRIER_ANIMATION(%a4)
	moveq	#0,%d2
	move.w	%d4,%d2
	lsl.l	#5,%d2			| the halves sit 32 s either side
	move.l	POS_X(%a4),%d0
	sub.l	%d2,%d0
	move.l	POS_Y(%a4),%d1
	lea	HALF_LEFT,%a0
	FLAT_APPEND FLAT_LIST_C, FLAT_LIST_C_END, d4, DRAW_AXIS_ZOOMED_FRAME
	move.l	POS_X(%a4),%d0
	add.l	%d2,%d0
	move.l	POS_Y(%a4),%d1
	lea	HALF_RIGHT,%a0
	FLAT_APPEND FLAT_LIST_C, FLAT_LIST_C_END, d4, DRAW_AXIS_ZOOMED_FRAME
	rts
flash:	move.l	POS_X(%a4),%d0
	move.l	POS_Y(%a4),%d1
	lea	BREAK_FLASH,%a0
	FLAT_APPEND FLAT_LIST_C, FLAT_LIST_C_END, d4, DRAW_AXIS_ZOOMED_DEFINITION
	rts
