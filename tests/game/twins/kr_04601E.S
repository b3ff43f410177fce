| Left gun drift: released, it drifts until the timer runs out, then
| explodes and goes on to its last frames.
#include "guns.inc"

	jmp	drift

	.section .far,"ax"
drift:	subq.w	#1,GN_LEFT+GN_TIMER(%a4)
	bmi.s	1f
	jmp	GN_LEFT_FLYING
1:	move.l	#GN_LEFT_LAST,GN_LEFT+GN_ROUTINE(%a4)
	move.w	#GN_LAST_FRAMES,GN_LEFT+GN_TIMER(%a4)
	move.b	GN_RANDOM,%d3
	andi.w	#1,%d3
	lea	GN_END_DATA,%a0
	lea	GN_LEFT+GN_X(%a4),%a2
	jsr	GN_EXPLODE
	jmp	GN_LEFT_LAST
