| The carrier's child launch: every interval + 1 frames a type-42 enemy
| below the carrier, its direction from the random state, tried up to four
| times for one more than 20 away from the last one.
#include "carrier_enemy.h"

	tst.b	CE_COUNTDOWN(%a4)
	beq.s	.Llaunch
	subq.b	#1,CE_COUNTDOWN(%a4)
	rts
.Llaunch:
	move.b	CE_INTERVAL(%a4),CE_COUNTDOWN(%a4)
	clr.w	%d2
	move.w	CE_RNG,%d1
.Ltry:	ror.l	#3,%d1
	move.w	2(%a4),%d4
	add.w	%d1,%d4
	andi.w	#0x7F,%d4
	move.b	CE_LAST_DIRECTION(%a4),%d0
	sub.b	%d4,%d0
	bpl.s	1f
	neg.b	%d0
1:	cmpi.b	#20,%d0
	bhi.s	.Ltaken
	addq.w	#1,%d2
	cmpi.w	#4,%d2
	bne.s	.Ltry
.Ltaken:
	move.b	%d4,CE_LAST_DIRECTION(%a4)
	move.w	%d4,%d3
	move.w	%d4,%d0
	add.w	%d4,%d4
	add.w	%d0,%d4
	lsr.w	#2,%d4
	addi.w	#17,%d4
	swap	%d4
	move.w	#4,%d4
	move.l	CE_POS_X(%a4),%d0
	move.l	CE_POS_Y(%a4),%d1
	addi.l	#3584,%d1
	move.l	CE_POS_Z(%a4),%d2
	move.w	#CE_CHILD_TYPE,%d3
	jmp	SPAWN_TAIL
