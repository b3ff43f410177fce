| Steering: both velocities ease by 1/32 toward the speed in d2.w along the
| direction byte in d6, then the fighter moves.
#include "fighter.inc"

	EASE_AXIS COSINE_BYTES, %d6, %d2, 5, OBJ_VEL_X
	EASE_AXIS SINE_BYTES, %d6, %d2, 5, OBJ_VEL_Y
	MOVE_XY
	rts
