| Polar to vector, 256 times finer: d0's low byte the angle, d1.w the
| speed; each product shifted right by 6. Only the low byte of d2 and the
| low word of d3 take the angle and the speed.
#include "trig.h"

	move.b	%d0,%d2
	move.w	%d1,%d3
	lea	COSINE_BYTES,%a0
	moveq	#0,%d0
	move.b	%d2,%d0
	add.w	%d0,%d0
	muls.w	SINE_BYTES-COSINE_BYTES(%a0,%d0.w),%d1
	asr.l	#6,%d1
	move.w	(%a0,%d0.w),%d0
	muls.w	%d3,%d0
	asr.l	#6,%d0
	rts
