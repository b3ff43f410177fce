| Diving enemy wait: 25 frames, then the swing.
#include "pools.h"
#include "dive.h"

	jmp	wait

	.section .far,"ax"
wait:	subq.w	#1,DV_TIMER(%a4)
	bmi.s	.Lout
	jmp	DV_BODY_ENTRY
.Lout:	move.l	#0x05B4A0,OBJ_STATE(%a4)
	move.w	#60,DV_TIMER(%a4)
	jmp	0x05B4A0
