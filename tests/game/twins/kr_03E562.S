| A hidden flyer slows toward half its y velocity by 1/64 a frame and
| drifts.
#include "gunflyer.inc"

	jmp	slow

	.section .far,"ax"
slow:	move.l	GF_VEL_Y(%a4),%d0
	asr.l	#1,%d0
	sub.l	GF_VEL_Y(%a4),%d0
	asr.l	#6,%d0
	add.l	%d0,GF_VEL_Y(%a4)
	jmp	GF_HIDDEN_DRIFT
