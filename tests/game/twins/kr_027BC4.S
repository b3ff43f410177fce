| The sparks queued for the walker, with this frame's drift of the sparks
| fixed to the ground: the ground scroll, at most 512 upward.
#include "group_entry.inc"
#include "sparks.h"

	jmp	queue

	.section .far,"ax"
queue:
	move.l	SPARK_SCROLL_DY,%d0
	cmpi.l	#-512,%d0
	bge.s	1f
	move.l	#-512,%d0
1:	move.l	%d0,SPARK_DRIFT
	GROUP_ENTRY SPARK_SLOTS, SPARK_ROUTINE
	rts
