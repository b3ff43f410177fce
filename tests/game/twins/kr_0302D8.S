| The fixed target point: set to d0/d1/d2 and handed to every busy laser
| aimed at it; d1.w := the damage word of those striking it.
#include "lasers.inc"

	jmp	fixed			| the code does not fit before 0x03037C

| Laser records of one player from a1: the point for those aimed at it, and
| one strike with the player's \credit for each one striking.
.macro	AIMED_AT_POINT credit
	moveq	#LASER_COUNT - 1,%d5
.Llaser\@:
	tst.w	LASER_STATE(%a1)
	beq.s	.Lnext\@
	cmpi.l	#FIXED_TARGET_MASK,LASER_TARGET(%a1)
	bne.s	.Lnext\@
	movem.l	%d0-%d2,LASER_TARGET_POS(%a1)
	tst.w	LASER_HIT_TIMER(%a1)
	bmi.s	.Lnext\@
	ADD_STRIKE %d4, #\credit, 3
.Lnext\@:
	lea	LASER_BYTES(%a1),%a1
	dbra	%d5,.Llaser\@
.endm

	.section .far,"ax"
fixed:	st	FIXED_TARGET
	movem.l	%d0-%d2,FIXED_POINT
	moveq	#0,%d4
	lea	LASERS_1,%a1
	AIMED_AT_POINT 0x4000
	lea	LASERS_2,%a1
	AIMED_AT_POINT 0x8000
	move.w	%d4,%d1
	rts
