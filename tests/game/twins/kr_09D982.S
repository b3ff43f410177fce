| Falling debris set-up: it starts at the lower screen edge for its depth
| and goes on as the piece's state at once (the next routine).
#include "zoomed_layer.inc"

	move.w	#166,OBJ_SPRITE_ATTR(%a4)
	move.w	OBJ_POS_Z + 1(%a4),%d0
	addi.w	#256,%d0
	muls.w	#224,%d0
	move.l	%d0,OBJ_POS_Y(%a4)
	move.l	#FD_STATE,OBJ_STATE(%a4)
	nop				| up to the state's first instruction
