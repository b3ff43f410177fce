| Queues a darken of c + 1 colours (d1.w = c) at palette byte offset d0.w
| by step d2.w, when it fits.

#include "palette.inc"

	move.l	%a1,-(%sp)
	st	PALETTE_QUEUE_BUSY
	movea.l	PALETTE_QUEUE_PTR,%a1
	cmpa.l	#QUEUE_LAST_DARKEN,%a1
	bhi.s	1f
	move.w	#QUEUE_DARKEN,(%a1)+
	move.w	%d1,(%a1)+
	move.w	%d0,(%a1)+
	move.w	%d2,(%a1)+
	move.l	%a1,PALETTE_QUEUE_PTR
1:	sf	PALETTE_QUEUE_BUSY
	movea.l	(%sp)+,%a1
	rts
