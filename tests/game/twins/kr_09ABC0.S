| Short-lived ground piece: drawn while its byte timer runs; when it runs
| out the piece becomes remains and is drawn once more, where it stood.
#include "zoomed_layer.inc"

	subq.b	#1,ZL_TIMER(%a4)
	bmi.s	.Lout
	ZL_POS_Y
	ZL_SPRITE_REGS
	ZL_NAMED_REQUEST jsr
	rts
.Lout:	move.w	#30,ZL_TIMER(%a4)
	move.l	#ZL_REMAINS_STATE,OBJ_STATE(%a4)
	ZL_SPRITE_REGS
	ZL_NAMED_REQUEST jmp
