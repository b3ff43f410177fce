| Lock-on kill score of one player: every laser locked through the mask
| byte at a0 is released, and the first of them that struck for the
| player of credit d1.w scores the points d0 (BCD): as they are for a
| laser of the first two volleys, doubled once for each lock before it
| otherwise, with a score figure at the target.
#include "lasers.h"

#define SCORE 0x001F24
#define GROUND_SCORE_FIGURE 0x028988

	jmp	kill			| the code does not fit before 0x0309AA

	.section .far,"ax"
kill:	moveq	#0,%d2
	moveq	#0,%d7			| no laser has scored yet
laser:	btst	%d2,(%a0)
	beq.s	next
	st	LASER_RELEASE(%a1)
	tst.b	%d7
	bne.s	next
	move.w	LASER_STRIKE(%a1),%d3
	andi.w	#CREDIT_BITS,%d3
	cmp.w	%d1,%d3
	bne.s	next
	st	%d7
	movem.l	%d0-%d2/%d7/%a0-%a1,-(%sp)	| the walk's own too: the figure takes d2
	bsr.s	award
	movem.l	(%sp)+,%d0-%d2/%d7/%a0-%a1
next:	lea	LASER_BYTES(%a1),%a1
	addq.w	#1,%d2
	cmpi.w	#LASER_COUNT,%d2
	bcs.s	laser
	rts

| The points of the laser at a1 (kept in a2: the score moves a1).
award:	movea.l	%a1,%a2
	cmpi.w	#2,LASER_VOLLEY(%a1)
	bcc.s	doubled
	bsr.s	capped
	jmp	SCORE
doubled:
	move.w	LASER_LOCK_NUMBER(%a1),%d6
	cmpi.w	#LOCK_NUMBER_MOST,%d6
	bhi.s	9f
	add.w	%d6,LOCK_BONUS_TALLY
	bra.s	2f
1:	moveq	#3,%d5			| d0 := d0 + d0 in BCD, byte by byte
	sub.l	%d4,%d4			| clears X
3:	move.b	%d0,%d4
	abcd	%d4,%d0
	ror.l	#8,%d0			| keeps X
	dbra	%d5,3b
2:	dbra	%d6,1b
	bsr.s	capped
	jsr	SCORE
	move.l	%d0,%d3
	move.w	%d1,%d4
	movem.l	LASER_TARGET_POS(%a2),%d0-%d2
	jmp	GROUND_SCORE_FIGURE
9:	rts

| d0 := d0 at most 99900 points.
capped:	cmpi.l	#KILL_POINTS_MOST,%d0
	bls.s	1f
	move.l	#KILL_POINTS_MOST,%d0
1:	rts
