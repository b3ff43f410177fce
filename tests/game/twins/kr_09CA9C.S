| The effect parameters back to their defaults; a0 just past them.
#include "zoomed_layer.inc"

	lea	ZL_EFFECT_PARAMS,%a0
	clr.w	(%a0)+
	move.l	#0x08000800,(%a0)+
	move.w	#256,(%a0)+
	rts
