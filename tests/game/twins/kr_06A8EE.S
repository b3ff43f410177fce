| The frame of every active bay from its state, the held and variant
| tables being the later ones; idle bays keep their frame.
#include "launcher.h"

	jmp	body
	.section .far,"ax"
body:
	lea	LN_BAYS(%a4),%a3
	moveq	#3,%d7
1:	lea	BAY_FRAMES,%a0
	move.w	BAY_STATE(%a3),%d0
	beq.s	3f
	subq.w	#1,%d0
	tst.w	BAY_HOLD(%a3)
	beq.s	2f
	lea	32(%a0),%a0
2:	tst.w	BAY_VARIANT(%a3)
	beq.s	4f
	lea	16(%a0),%a0
4:	move.w	(%a0,%d0.w*2),BAY_FRAME(%a3)
3:	lea	LN_BAY_SIZE(%a3),%a3
	dbf	%d7,1b
	moveq	#4,%d7
	rts
