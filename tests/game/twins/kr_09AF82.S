| The rising enemy's motion: vx damped by 1/32 (to 0 once the step is 0),
| both velocities applied, the animation speed run down to its floor and
| added to the frame accumulator. d0 := the speed, d1 := the damping step.
#include "zoomed_layer.inc"

	move.l	OBJ_VEL_X(%a4),%d1
	asr.l	#5,%d1
	bne.s	1f
	clr.l	OBJ_VEL_X(%a4)
	bra.s	2f
1:	sub.l	%d1,OBJ_VEL_X(%a4)
2:	move.l	OBJ_VEL_X(%a4),%d0
	add.l	%d0,OBJ_POS_X(%a4)
	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	move.l	RE_FRAME_SPEED(%a4),%d0
	subi.l	#288,%d0
	cmpi.l	#8192,%d0
	bge.s	3f
	move.l	#8192,%d0
3:	move.l	%d0,RE_FRAME_SPEED(%a4)
	add.l	%d0,RE_FRAME_ACCUM(%a4)
	rts
