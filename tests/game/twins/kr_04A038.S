| The path flyer rolling on the ground toward the marks of its path: by
| the stop flags of the two marks and how far past them it is, it rolls
| on, turns to the taxi or watches a mark for the stop.
#include "flyer.inc"

| d0 := ground_y past the mark at \at(a0), its stop flag masked off.
.macro	PAST at
	move.l	\at(%a0),%d1
	andi.l	#0x7FFFFFFF,%d1
	move.l	FL_GROUND_Y(%a4),%d0
	sub.l	%d1,%d0
.endm

| A flyer this close past the mark at \at(a0) stops.
.macro	CHECK at
	movea.l	FL_PATH_TABLE(%a4),%a0
	PAST	\at
	cmpi.l	#PF_MARK_NEAR,%d0
	bhi.s	.Lroll\@
	jmp	PF_STOP
.Lroll\@:
	jmp	PF_MOVE
.endm

	jmp	approach
	.org	PF_CHECK_0 - PF_APPROACH
	jmp	check0
	.org	PF_CHECK_1 - PF_APPROACH
	jmp	check1			| the taxi follows at 0x04A126

	.section .far,"ax"
| d2 := the flags that count: bit 0 mark 0's, bit 1 mark 1's unless the
| path's flags byte has a low nibble.
approach:
	movea.l	FL_PATH_TABLE(%a4),%a0
	moveq	#0,%d2
	tst.b	(%a0)
	bpl.s	1f
	moveq	#1,%d2
1:	moveq	#15,%d1
	and.b	FL_PATH_FLAGS(%a4),%d1
	bne.s	2f
	tst.b	4(%a0)
	bpl.s	2f
	addq.w	#2,%d2
2:	tst.w	%d2
	beq.s	near0
	PAST	4
	cmpi.w	#2,%d2
	beq.s	second
	cmpi.l	#PF_MARK_PAST,%d0
	ble.s	watch0
	cmpi.w	#3,%d2
	beq.s	watch1
	cmpi.l	#PF_MARK_NEAR,%d0
	ble.s	taxi
	jmp	PF_MOVE
second:	cmpi.l	#PF_MARK_PAST,%d0
	bgt.s	watch1
near0:	PAST	0
	cmpi.l	#PF_MARK_NEAR,%d0
	ble.s	taxi
	jmp	PF_MOVE
taxi:	TO_STATE PF_TAXI
watch0:	move.l	#PF_CHECK_0,FL_STATE(%a4)
check0:	CHECK	0
watch1:	move.l	#PF_CHECK_1,FL_STATE(%a4)
check1:	CHECK	4
