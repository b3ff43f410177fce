| A jagged bolt from the object's screen point toward the target point
| (the high words of +40 / +44): up to twenty segments of sixteen
| directions, each turned by a random -2..2 while the target is further
| than 64, the turns summed and kept within the bounds of two ROM words by
| reflecting the step; the bolt ends (a -1 after its last segment) once
| it has come within 40.
#include "elements.h"

	jmp	body			| the deviation bounds follow at 0x0937A8

	.section .far,"ax"
body:	move.w	EL_SCREEN_X(%a4),%d0
	ext.l	%d0
	asl.l	#8,%d0
	move.l	%d0,EL_BOLT_POINT_X(%a4)
	move.w	EL_SCREEN_Y(%a4),%d1
	ext.l	%d1
	asl.l	#8,%d1
	move.l	%d1,EL_BOLT_POINT_Y(%a4)
	moveq	#0,%d5
	moveq	#0,%d1
	lea	EL_BOLT_SEGMENTS(%a4),%a3
	move.l	EL_RNG,%d4
	move.w	EL_BOLT_SPIN(%a4),%d0
	ror.l	%d0,%d4
	moveq	#EL_BOLT_MOST - 1,%d7
1:	movem.w	%d1-%d3,-(%sp)
	move.l	EL_BOLT_POINT_X(%a4),%d0
	move.l	EL_BOLT_POINT_Y(%a4),%d1
	move.w	EL_OLD_X(%a4),%d2
	ext.l	%d2
	asl.l	#8,%d2
	move.w	EL_OLD_Y(%a4),%d3
	ext.l	%d3
	asl.l	#8,%d3
	jsr	EL_DIRECTION
	addq.b	#8,%d0
	lsr.b	#4,%d0
	andi.w	#15,%d0
	move.w	%d0,EL_BOLT_DIRECTION(%a4)
	move.w	%d1,EL_BOLT_DISTANCE(%a4)
	move.w	%d0,%d6
	movem.w	(%sp)+,%d1-%d3
	move.w	EL_BOLT_DISTANCE(%a4),%d2
	clr.w	%d0
	cmpi.w	#64,%d2
	ble.s	2f
	ror.l	#3,%d4
	moveq	#0,%d0
	move.b	%d4,%d0
	divu.w	#5,%d0
	swap	%d0
	subq.w	#2,%d0
	add.w	%d0,%d5
	cmp.w	EL_BOLT_LOW,%d5
	blt.s	3f
	cmp.w	EL_BOLT_HIGH,%d5
	ble.s	2f
3:	sub.w	%d0,%d5
	sub.w	%d0,%d5
	neg.w	%d0
2:	add.w	%d0,%d6
	andi.w	#15,%d6
	move.w	%d6,(%a3)
	move.w	%d6,%d0
	add.w	%d0,%d0
	add.w	%d0,%d0
	lea	EL_BOLT_STEPS,%a0
	move.w	(%a0,%d0.w),%d0
	ext.l	%d0
	add.l	%d0,EL_BOLT_POINT_X(%a4)
	move.w	EL_BOLT_STEPS + 2 - EL_BOLT_STEPS(%a0,%d6.w*4),%d0
	ext.l	%d0
	add.l	%d0,EL_BOLT_POINT_Y(%a4)
	cmpi.w	#40,%d2
	bgt.s	4f
	move.w	#-1,2(%a3)
	rts
4:	addq.l	#2,%a3
	dbf	%d7,1b
	rts
