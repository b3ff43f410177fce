| d0 := 0 when the part at a3 has reached its targets (the head aside),
| else 1.
#include "rotor.inc"

	AT_TARGETS 1f
	moveq	#0,%d0
	rts
1:	moveq	#1,%d0
	rts
