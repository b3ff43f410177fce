| The damage word of the striking lasers locked through the lock area at
| a0: 16 each (at most 0x3FFF) and the credit bits of their players.
#include "lasers.inc"

	jmp	damage			| the code does not fit before 0x030884

.macro	STRIKE_DAMAGE
	tst.w	(%a1)
	beq.s	1f
	ADD_STRIKE %d1, (%a1), 3
1:
.endm

	.section .far,"ax"
damage:	moveq	#0,%d1
	tst.b	PLAYERS_TARGETABLE
	beq.s	9f
	move.b	(%a0),%d2
	EACH_LOCKED LASERS_1, LASER_STRIKE, 2, STRIKE_DAMAGE
	move.b	2(%a0),%d2
	EACH_LOCKED LASERS_2, LASER_STRIKE, 2, STRIKE_DAMAGE
9:	rts
