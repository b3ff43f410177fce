| Boss movement, glide: the velocity less a sixteenth, then the move.
#include "boss.h"

	jmp	glide

	.section .far,"ax"
glide:	move.l	OBJ_VEL_X(%a4),%d0
	asr.l	#4,%d0
	sub.l	%d0,OBJ_VEL_X(%a4)
	move.l	OBJ_VEL_Y(%a4),%d0
	asr.l	#4,%d0
	sub.l	%d0,OBJ_VEL_Y(%a4)
	jmp	BOSS_CONSTANT
