| 16 for each striking laser locked through the lock area at a0, both
| players; nothing while no player is targetable. Z tells a count of 0.
#include "lasers.inc"

	jmp	count			| the code does not fit before 0x0307F8

.macro	COUNT_STRIKE
	tst.w	(%a1)
	beq.s	1f
	addi.w	#DAMAGE_STEP,%d1
1:
.endm

	.section .far,"ax"
count:	moveq	#0,%d1
	tst.b	PLAYERS_TARGETABLE
	beq.s	9f
	move.b	(%a0),%d2
	EACH_LOCKED LASERS_1, LASER_STRIKE, 2, COUNT_STRIKE
	move.b	2(%a0),%d2
	EACH_LOCKED LASERS_2, LASER_STRIKE, 2, COUNT_STRIKE
9:	tst.w	%d1
	rts
