| Part jitter from the random state: a byte 0..15, a sign byte and a word
| -15..16.
#include "hatch_carrier.inc"

	jmp	jitter

	.section .far,"ax"
jitter:
	move.w	HC_RNG + 2,%d0
	andi.w	#15,%d0
	move.b	%d0,HC_JITTER
	moveq	#1,%d0
	tst.w	HC_RNG
	bpl.s	1f
	moveq	#-1,%d0
1:	move.b	%d0,HC_JITTER + 1
	move.w	HC_RNG,%d0
	andi.w	#31,%d0
	subi.w	#15,%d0
	move.w	%d0,HC_JITTER + 2
	rts
