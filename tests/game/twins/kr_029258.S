| Depth sort: the depth list's keys into ascending depth (unsigned words),
| eight at a time in d0-d7. Each block takes the eight smallest keys not yet
| placed, exchanging every later key that is nearer than its farthest.
#include "display_lists.h"

| Swaps two key registers when the second is nearer.
.macro	ORDER near, far
	cmp.w	\near,\far
	bcc	.Lkept\@
	exg	\near,\far
.Lkept\@:
.endm

| Moves the new key down past a slot farther than it; stops at the first
| that is not.
.macro	SINK reg, next
	cmp.w	\reg,\next
	bls	9f
	exg	\reg,\next
.endm

	jmp	sort			| the code does not fit before the walker

	.section .far,"ax"
sort:
	move.w	DEPTH_COUNT,%d0
	bmi	99f
	lea	DEPTH_KEYS,%a3
	move.w	%d0,%d1
	lsl.w	#2,%d1
	adda.w	%d1,%a3			| the last real key
	lea	4(%a3),%a0
	moveq	#DEPTH_FILLERS - 1,%d1
1:	move.l	#0x0000FFFF,(%a0)+
	dbra	%d1,1b
	addq.w	#8,%d0
	lsr.w	#3,%d0
	subq.w	#1,%d0
	ext.l	%d0
	move.l	%d0,-(%sp)		| blocks to place, less one
	lea	DEPTH_KEYS,%a2
block:
	movea.l	%a2,%a4
	movem.l	(%a2),%d0-%d7
	ORDER	%d0,%d1
	ORDER	%d0,%d2
	ORDER	%d0,%d3
	ORDER	%d0,%d4
	ORDER	%d0,%d5
	ORDER	%d0,%d6
	ORDER	%d0,%d7
	ORDER	%d1,%d2
	ORDER	%d1,%d3
	ORDER	%d1,%d4
	ORDER	%d1,%d5
	ORDER	%d1,%d6
	ORDER	%d1,%d7
	ORDER	%d2,%d3
	ORDER	%d2,%d4
	ORDER	%d2,%d5
	ORDER	%d2,%d6
	ORDER	%d2,%d7
	ORDER	%d3,%d4
	ORDER	%d3,%d5
	ORDER	%d3,%d6
	ORDER	%d3,%d7
	ORDER	%d4,%d5
	ORDER	%d4,%d6
	ORDER	%d4,%d7
	ORDER	%d5,%d6
	ORDER	%d5,%d7
	ORDER	%d6,%d7
	subq.l	#1,(%sp)
	bmi	last
	lea	32(%a2),%a4
scan:
	movea.l	(%a4),%a0
	cmp.w	%a0,%d7
	bls	9f			| not nearer than the farthest
	move.l	%d7,(%a4)
	move.l	%a0,%d7
	SINK	%d7,%d6
	SINK	%d6,%d5
	SINK	%d5,%d4
	SINK	%d4,%d3
	SINK	%d3,%d2
	SINK	%d2,%d1
	SINK	%d1,%d0
9:	addq.l	#4,%a4
	cmpa.l	%a3,%a4
	bls	scan
	movem.l	%d0-%d7,(%a2)
	lea	32(%a2),%a2
	bra	block
last:
	movem.l	%d0-%d7,(%a2)
	addq.l	#4,%sp
99:	rts
