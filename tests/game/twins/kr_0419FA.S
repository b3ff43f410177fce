| d5.w := the frame of the puff at a2 by its frames left: the short
| puff's table or the long one's.
#include "spinner.h"

	move.w	PUFF_FRAMES(%a2),%d5
	add.w	%d5,%d5
	cmpi.w	#1,PUFF_STATE(%a2)
	bne.s	1f
	move.w	(SP_SHORT_FRAMES,%d5.w),%d5
	rts
1:	move.w	(SP_LONG_FRAMES,%d5.w),%d5
	rts
