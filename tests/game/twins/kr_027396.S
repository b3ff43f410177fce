| All player shots freed, the counters and this frame's strength reset.
#include "shots.h"

	jmp	clear

	.section .far,"ax"
clear:
	lea	SHOT_SLOTS_1,%a0
	moveq	#SHOT_SLOTS - 1,%d0
1:	move.w	#0xFFFF,(%a0)
	move.w	#0xFFFF,SHOT_SLOTS_2 - SHOT_SLOTS_1(%a0)
	lea	SHOT_SLOT_SIZE(%a0),%a0
	dbf	%d0,1b
	clr.l	SHOT_COUNTER_1
	st	SHOT_SOUND_STRENGTH
	rts
