| Diving enemy swing: the course toward the spawn course byte for 60
| frames, then the dive with the body sprite at speed 1280.
#include "pools.h"
#include "dive.inc"

	jmp	swing

	.section .far,"ax"
swing:	subq.w	#1,DV_TIMER(%a4)
	bmi.s	.Lout
	SWING
	jmp	DV_BODY_ENTRY
.Lout:	move.l	#0x05B4D4,OBJ_STATE(%a4)
	move.w	#1,DV_DRAW_MODE(%a4)
	move.w	#1280,DV_SPEED(%a4)
	jmp	0x05B4D4

	COURSE_TURN
