| Box shot, first frame: on to the frame step with the spawn flash and the
| animation from their starts, then a frame step.
#include "enemy_shots.h"

	jmp	first			| the frame step follows at 0x049B32

	.section .far,"ax"
first:	move.l	#BOX_FRAME_STEP,OBJ_STATE(%a4)
	clr.w	OBJ_HIT_FLASH(%a4)
	clr.w	BOX_STEP(%a4)
	clr.w	BOX_TIMER(%a4)
	jmp	BOX_FRAME_STEP
