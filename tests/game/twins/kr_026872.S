| The short label of either player, with the cell after it cleared (player
| 1) or the cell before it (player 2).
#include "hud.inc"

	jmp	label			| the string lies at 0x0268B6

	.section .far,"ax"
label:
	tst.w	PL_NUMBER(%a4)
	bne.s	1f
	lea	0x61C204,%a0
	LABEL	0x0268B6
	clr.w	(%a0)
	rts
1:	clr.w	0x61C804
	lea	0x61C884,%a0
	LABEL	0x0268B6
	rts
