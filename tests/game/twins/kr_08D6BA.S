| Depth scale of the arm-carrying enemy (a4): divisor (z >> 8) + 256,
| quotient 0x14000 / divisor and 256 - quotient; a zero divisor or a
| quotient past a word takes the overflow's values without dividing.
#include "arm_enemy.h"

	jmp	body

	.section .far,"ax"
body:	move.l	OBJ_POS_Z(%a4),%d4
	asr.l	#8,%d4
	addi.l	#256,%d4
	move.w	%d4,AE_DIVISOR(%a4)
	move.l	#0x14000,%d5
	tst.w	%d4
	beq.s	1f
	divs.w	%d4,%d5
	bvs.s	1f
	move.w	%d5,AE_QUOTIENT(%a4)
	move.w	#256,%d4
	sub.w	%d5,%d4
	bra.s	2f
1:	move.w	#0x4000,AE_QUOTIENT(%a4)
	move.w	#0xC100,%d4
2:	move.w	%d4,AE_SHRINK(%a4)
	rts
