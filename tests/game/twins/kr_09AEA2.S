| Rising enemy's variant set-up at the players' plane; its state follows
| at once (the next routine).
#include "zoomed_layer.inc"

	move.l	#51200,OBJ_POS_Y(%a4)
	move.l	#8192,RE_FRAME_SPEED(%a4)
	move.w	#32,OBJ_SPRITE_ATTR(%a4)
	clr.l	OBJ_POS_Z(%a4)
	move.l	#RE_AT_PLANE,OBJ_STATE(%a4)
