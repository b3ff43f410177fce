| Left and right levels of the arm-carrying enemy (a4): every third call
| a level steps up (to 4) while its side asks for it, down (to 0) when
| not; a level of 5 (the side gone) stays. Both timers run on.
#include "arm_enemy.h"

	move.w	AE_SIDE_REQ(%a4),%d0
	lea	AE_RIGHT_LEVEL(%a4),%a1
	bsr.s	level
	lsr.w	#8,%d0
	lea	AE_LEFT_LEVEL(%a4),%a1
	bsr.s	level
	subq.b	#1,AE_LEFT_LEVEL+1(%a4)
	subq.b	#1,AE_RIGHT_LEVEL+1(%a4)
	rts
level:	cmpi.b	#5,(%a1)
	beq.s	9f
	tst.b	1(%a1)
	bpl.s	9f
	move.b	#2,1(%a1)
	move.b	(%a1),%d1
	tst.b	%d0
	beq.s	1f
	addq.b	#1,%d1
	cmpi.b	#4,%d1
	ble.s	2f
	moveq	#4,%d1
	bra.s	2f
1:	subq.b	#1,%d1
	bge.s	2f
	moveq	#0,%d1
2:	move.b	%d1,(%a1)
9:	rts
