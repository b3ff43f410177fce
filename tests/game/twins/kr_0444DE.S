| The boss's part-loss mask: bit i for each part whose hit points are
| negative (left gun, right gun, left and right shoulder, arm, side part);
| d0 := the bits that changed, d1.b := the old mask. Keeps every other
| register and the condition codes.
#include "boss.h"

	jmp	mask

	.section .far,"ax"
mask:	move.w	%sr,-(%sp)
	moveq	#0,%d0
	.set	.Lbit, 0
	.irp	hp, 242, 314, 386, 434, 482, 530, 146, 194
	tst.w	\hp(%a4)
	bpl.s	1f
	bset	#.Lbit,%d0
1:
	.set	.Lbit, .Lbit + 1
	.endr
	move.b	BOSS_LOSS_MASK(%a4),%d1
	move.b	%d0,BOSS_LOSS_MASK(%a4)
	eor.b	%d1,%d0
	move.b	%d0,BOSS_LOSS_CHANGED(%a4)
	move.w	(%sp)+,%sr
	rts
