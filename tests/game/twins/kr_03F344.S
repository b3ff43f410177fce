| Draw and lock in the air: below the player plane the flyer is drawn at
| depth in its heading's frame, with its effect sprite and shadows, then
| takes the lock tail. A locked laser's strike is the interpreter's.
#include "gunflyer.inc"

	jmp	in_air

	.section .far,"ax"
in_air:	jsr	GF_STRIKES
	bne	struck
	FRAME16	GF_HEADING(%a4), %d5
	IN_AIR
	LOCK_TAIL
struck:	illegal
