| Lock test of the object at a4: its screen point, a square box of column
| d2.w in zoom row d4.b, its hit points as the budget; the locked lasers
| then aim at the object's screen point and position.
#include "locks.inc"

	jmp	test

.macro	BUDGET_HIT_POINTS
	move.w	OBJECT_HIT_POINTS(%a4),%d2
.endm

	.section .far,"ax"
test:	move.w	OBJECT_SCREEN(%a4),%d0
	move.w	OBJECT_SCREEN + 2(%a4),%d1
	move.w	%d2,%d3
	lea	LOCK_AREA(%a4),%a0
	LOCK_TEST BUDGET_HIT_POINTS, AIM_FROM_OBJECT, LOAD_OBJECT_POS
	rts
