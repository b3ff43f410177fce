| An item's marker sprite at its screen position, frame d5 as passed.
#include "emitter.inc"
#include "items.h"

	jmp	marker			| the code does not fit before 0x0281A6

	.section .far,"ax"
marker:	move.l	ITEM_X(%a4),%d0
	move.l	ITEM_Y(%a4),%d1
	OPEN_LIST FLAT_LIST_C, FLAT_LIST_C_END, pointer
	sub.l	CAMERA_X,%d0
	asr.l	#8,%d0
	asr.l	#8,%d1
	move.w	#MARKER_COLOUR,%d3
	lea	MARKER_DEFINITION,%a0
	cmpi.w	#1,REGION_WORD
	bne.s	1f
	lea	MARKER_DEFINITION_REGION_1,%a0
1:	APPEND FLAT_LIST_C, 0, DRAW_ONE_DEFINITION
