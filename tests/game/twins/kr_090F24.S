| The class area of a 768-byte record (a4) cleared from its end down to
| +96, sixteen bytes at a time.
#include "elements.h"

	moveq	#0,%d0
	moveq	#0,%d1
	moveq	#0,%d2
	moveq	#0,%d3
	lea	EL_RECORD_END(%a4),%a3
	moveq	#(EL_RECORD_END - EL_CLASS_AREA) / 16 - 1,%d4
1:	movem.l	%d0-%d3,-(%a3)
	dbf	%d4,1b
	rts
