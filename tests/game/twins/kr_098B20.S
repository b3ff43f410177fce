| Lets every part's head move again.
#include "rotor.inc"

	move.l	%a3,-(%sp)
	lea	RT_PARTS(%a4),%a3
	clr.b	RT_HEAD_HOLD(%a3)
	clr.b	RT_HEAD_HOLD + RT_PART_SIZE(%a3)
	clr.b	RT_HEAD_HOLD + 2 * RT_PART_SIZE(%a3)
	clr.b	RT_HEAD_HOLD + 3 * RT_PART_SIZE(%a3)
	movea.l	(%sp)+,%a3
	rts
