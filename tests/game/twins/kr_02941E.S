| A group entry in the depth list: the record at a4 drawn by the 68k routine
| at a0, keyed by d0.w; d1.w := the count word, raised when appended.
#include "depth_list.h"

	move.w	DEPTH_COUNT,%d1
	cmpi.w	#DEPTH_LAST,%d1
	bgt.s	9f
	addq.w	#1,%d1
	move.w	%d1,DEPTH_COUNT
	movea.l	DEPTH_KEY_PTR,%a1
	move.w	%d1,(%a1)+
	move.w	%d0,(%a1)+
	move.l	%a1,DEPTH_KEY_PTR
	movea.l	DEPTH_REQUEST_PTR,%a1
	move.w	#GROUP_ENTRY,(%a1)
	move.l	%a0,12(%a1)
	move.l	%a4,6(%a1)
	lea	REQUEST_SIZE(%a1),%a1
	move.l	%a1,DEPTH_REQUEST_PTR
9:	rts
