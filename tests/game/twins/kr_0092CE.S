| Task sprites: the first definition of the task's frame (a6) at depth
| 0x40, and on odd frames the second at depth 0x3F, both in colour 34.

#include "depth_list.inc"

#define DEFINITION_1 -64(%a6)
#define DEFINITION_2 -60(%a6)
#define ZOOM -56(%a6)
#define SCREEN_X -54(%a6)
#define SCREEN_Y -52(%a6)

	jmp	sprites

	.section .far,"ax"
sprites:
	move.w	SCREEN_X,%d0
	move.w	SCREEN_Y,%d1
	move.w	#0x40,%d2
	move.w	#34,%d3
	move.w	ZOOM,%d4
	movea.l	DEFINITION_1,%a0
	bsr	emit
	tst.w	FRAME_PARITY
	beq.s	1f
	move.w	SCREEN_X,%d0
	move.w	SCREEN_Y,%d1
	move.w	ZOOM,%d4
	movea.l	DEFINITION_2,%a0
	move.w	#0x3F,%d2
	move.w	#0x22,%d3
	bsr	emit
1:	rts

emit:	DEPTH_EMIT
	rts
