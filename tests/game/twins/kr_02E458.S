| 3-D point to screen, for depths 0 to 0x70FF.
#include "camera.inc"

	POINT_TRANSFORM 0, 0x70FF
	rts
