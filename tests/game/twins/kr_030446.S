| Lock test of a lock area at a0 for the object at screen (d0.w, d1.w),
| box columns d2.w and d3.w in zoom row d4.b, budget in the high word of
| d2; the locked lasers then aim at the screen point and at d5-d7.
#include "locks.inc"

	jmp	test

.macro	BUDGET_HIGH_WORD
	swap	%d2
.endm

	.section .far,"ax"
test:	LOCK_TEST BUDGET_HIGH_WORD, AIM_FROM_STACK
	rts
