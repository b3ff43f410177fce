| A hidden flyer placed by the interpreter shows its effect sprite once it
| reaches the screen's upper half, and rises on.
#include "gunflyer.inc"

	jmp	show

	.section .far,"ax"
show:	tst.w	GF_SCREEN_Y(%a4)
	bmi.s	1f
	st	GF_EFFECT_ON(%a4)
	move.l	#GF_HIDDEN_RISE,GF_STATE(%a4)
1:	jmp	GF_HIDDEN_RISE
