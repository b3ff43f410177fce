| The long label of either player, with the two cells after it cleared
| (player 1) or the two before it (player 2).
#include "hud.inc"

	jmp	label			| the string lies at 0x02690A

	.section .far,"ax"
label:
	tst.w	PL_NUMBER(%a4)
	bne.s	1f
	lea	0x61C204,%a0
	LABEL	0x02690A
	clr.w	(%a0)
	clr.w	TEXT_ROW(%a0)
	rts
1:	clr.w	0x61C804
	clr.w	0x61C884
	lea	0x61C904,%a0
	LABEL	0x02690A
	rts
