| The first active debris piece: d0 -1 and a0 at it, or d0 0 and a0 past
| the sixteenth when all are free.
#include "zoomed_layer.inc"

	lea	ZL_PIECES(%a4),%a0
	moveq	#15,%d0
1:	tst.w	(%a0)
	bpl.s	2f
	lea	ZL_PIECE_BYTES(%a0),%a0
	dbra	%d0,1b
	moveq	#0,%d0
	rts
2:	moveq	#-1,%d0
	rts
