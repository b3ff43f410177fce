| Group entry on flat list F: the record a4 drawn by the routine a0. Only
| the kind, the record and the routine are written; a1 ends at the write
| pointer, or past the new entry.
#include "emitter_lists.h"

	movea.l	FLAT_LIST_F,%a1
	cmpa.l	#FLAT_LIST_F_END,%a1
	bcc.s	1f
	addq.w	#1,FLAT_LIST_F + LIST_COUNT
	move.w	#0xFFFF,(%a1)
	move.l	%a0,12(%a1)
	move.l	%a4,6(%a1)
	lea	REQUEST_BYTES(%a1),%a1
	move.l	%a1,FLAT_LIST_F
1:	rts
