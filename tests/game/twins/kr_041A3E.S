| The spinner's ten puffs (a4) all free.
#include "spinner.h"

	lea	SP_TRAIL(%a4),%a0
	moveq	#SP_PUFFS - 1,%d0
1:	clr.w	PUFF_STATE(%a0)
	lea	PUFF_BYTES(%a0),%a0
	dbf	%d0,1b
	rts
