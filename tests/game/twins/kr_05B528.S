| Diving enemy dive, nearer: the pitch toward 88, the body angle toward a
| quarter turn, the course swing, until the depth is at most 0xA000.
#include "pools.h"
#include "dive.inc"

	jmp	dive

	.section .far,"ax"
dive:	cmpi.l	#0xA001,OBJ_POS_Z(%a4)
	blt.s	.Lout
	HALF_TURN DV_PITCH, 88, 160
	HALF_TURN DV_BODY, 64, 384
	SWING
	jmp	DV_BODY_ENTRY
.Lout:	move.l	#0x05B57C,OBJ_STATE(%a4)
	jmp	0x05B57C

	COURSE_TURN
