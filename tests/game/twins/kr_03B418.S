| Flat effect step: the script's next frame drawn at the position in list
| E, then the position moved by the velocity; the script's end frees the
| record.
#include "effects.inc"

	jmp	step			| the next routine is at 0x03B450

	.section .far,"ax"
step:	FLAT_FRAME
	move.l	OBJ_VEL_X(%a4),%d0
	add.l	%d0,OBJ_POS_X(%a4)
	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	rts
