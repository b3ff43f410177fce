| Diving enemy dive: pitch and body angle toward a quarter turn, the course
| swing, until the depth is at most 0x14000.
#include "pools.h"
#include "dive.inc"

	jmp	dive

	.section .far,"ax"
dive:	cmpi.l	#0x14001,OBJ_POS_Z(%a4)
	blt.s	.Lout
	HALF_TURN DV_PITCH, 64, 288
	HALF_TURN DV_BODY, 64, 320
	SWING
	jmp	DV_BODY_ENTRY
.Lout:	move.l	#0x05B528,OBJ_STATE(%a4)
	jmp	0x05B528

	COURSE_TURN
