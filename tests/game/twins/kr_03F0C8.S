| The cruise in the depth band: depth held about 0x7000, steered along the
| course, drawn at depth. The dive away of a flyer locked on in its chase
| (0x03F13A, past the take-off courses in ROM) holds its depth about
| 0x10000 the same way.
#include "gunflyer_states.inc"

	DEPTH_BAND 0x6FFF
	STEER_COURSE
	jmp	GF_DRAW_IN_AIR

	.org	GF_DIVE - GF_DEPTH_BAND
	DEPTH_BAND 0xFFFF
	STEER_COURSE
	jmp	GF_DRAW_IN_AIR
