| The title palette sequence, a task routine: each of the 12 entries moves
| the first title block toward its colours by its step, count + 1 frames
| running, one move after each frame's wait.
#include "title.h"
#include "fade.inc"

sequence:
	lea	TITLE_SEQUENCE,%a1
	moveq	#TITLE_SEQUENCE_ENTRIES - 1,%d7
.Lentry:
	move.w	(%a1)+,%d6
.Lframe:
	WAIT_FRAME .Lwaited
.Lwaited:
	addq.l	#2,%sp
	move.w	#0x2384,%d0
	moveq	#30,%d1
	move.w	(%a1),%d2
	movea.l	2(%a1),%a0
	jsr	0x00002CCA
	dbf	%d6,.Lframe
	addq.l	#6,%a1
	dbf	%d7,.Lentry
	rts
