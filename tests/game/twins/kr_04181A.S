| The spinner's dash (a4): a slow turn toward the aim at full thrust,
| with the puffs and the body.
#include "spinner.inc"

	jmp	dash

	.section .far,"ax"
dash:	move.b	SP_AIM(%a4),%d2
	TURN_BY	#128
	THRUST	COSINE_BYTES, OBJ_VEL_X
	MOVE_AXIS OBJ_VEL_X, OBJ_POS_X
	THRUST	SINE_BYTES, OBJ_VEL_Y
	MOVE_AXIS OBJ_VEL_Y, OBJ_POS_Y
	jsr	SP_PUFFS_STEP
	jmp	SP_BODY
