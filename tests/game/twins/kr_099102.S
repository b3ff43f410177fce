| The easing limits of rate set d0.w at the difficulty level; d0.w := that
| level.
#include "rotor.inc"

	move.l	%a0,-(%sp)
	lea	RT_RATE_TABLE,%a0
	movea.l	(%a0,%d0.w*4),%a0
	move.w	RT_DIFFICULTY,%d0
	move.l	(%a0,%d0.w*8),RT_RATES(%a4)
	move.l	4(%a0,%d0.w*8),RT_RATES + 4(%a4)
	movea.l	(%sp)+,%a0
	rts
