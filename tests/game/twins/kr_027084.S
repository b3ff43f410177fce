| Death wait: the extend check, then nothing while the destruction script
| runs; its end is the interpreted loss of a life.
#include "ship.inc"

	EXTEND_CHECK
	tst.l	PL_WRECK_SCRIPT(%a4)
	bpl.s	1f
	illegal				| the next ship or the end of the game
1:	rts
