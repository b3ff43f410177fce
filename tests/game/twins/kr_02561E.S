| Closes the shot hit-box table: the count word (and d0.w) = the index of
| the last entry written, -1 for none.
#include "hitbox.h"

	jmp	close			| the contact test follows at 0x025632

	.section .far,"ax"
close:	move.l	SHOT_BOX_PTR,%d0
	subi.l	#SHOT_BOXES,%d0
	asr.l	#5,%d0
	subq.w	#1,%d0
	move.w	%d0,SHOT_BOX_COUNT
	rts
