| Offsets from layer 1's depth byte e, in 24.8: (3e, 225 (e AND 254)),
| flipped (-355e, e AND 254). Z tells whether the y offset is 0.
#include "presentation.h"

offsets:
	moveq	#0,%d0
	move.b	LAYER_1_DEPTH,%d0
	move.l	%d0,%d1
	andi.w	#254,%d1
	tst.b	SCREEN_FLIP
	bne.s	1f
	mulu.w	#3,%d0
	mulu.w	#225,%d1
	bra.s	2f
1:	muls.w	#-355,%d0
2:	asl.l	#8,%d0
	asl.l	#8,%d1
	rts
