| The launcher's set-up from its difficulty row (words picked by bit 0 of
| either spawn byte) and its twelve slots made free, each aimed at the
| heading's direction of 128 steps.
#include "reach.h"

	jmp	body			| the difficulty rows follow at 0x095406

	.section .far,"ax"
body:	move.w	RC_DIFFICULTY,%d0
	lsl.w	#5,%d0
	ext.l	%d0
	lea	RC_ROWS,%a0
	adda.l	%d0,%a0
	moveq	#1,%d1
	and.b	RC_SPAWN_A(%a4),%d1
	add.w	%d1,%d1
	moveq	#1,%d2
	and.b	RC_SPAWN_B(%a4),%d2
	add.w	%d2,%d2
	move.w	8(%a0,%d1.w),RC_HEADING(%a4)
	move.w	12(%a0,%d1.w),RC_ROW_120(%a4)
	move.w	4(%a0,%d1.w),RC_ROW_126(%a4)
	move.w	0(%a0,%d2.w),RC_LENGTH(%a4)
	add.w	%d2,%d2
	move.w	16(%a0,%d2.w),RC_LAUNCH_SPEED(%a4)
	move.w	18(%a0,%d2.w),RC_ROW_130(%a4)
	lea	RC_SPEEDS,%a3
	move.l	(%a3,%d2.w),RC_SPEED(%a4)
	moveq	#0,%d0
	move.w	RC_HEADING(%a4),%d0
	lsr.w	#8,%d0
	lsr.w	#1,%d0
	andi.w	#0x7F,%d0
	move.w	#143,%d1
	lea	RC_SLOTS(%a4),%a3
	moveq	#RC_SLOT_COUNT - 1,%d2
1:	clr.w	(%a3)
	move.b	%d0,2(%a3)
	move.b	%d0,3(%a3)
	move.w	%d1,24(%a3)
	clr.w	26(%a3)
	clr.w	28(%a3)
	lea	RC_SLOT_SIZE(%a3),%a3
	dbf	%d2,1b
	rts
