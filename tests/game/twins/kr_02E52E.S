| 3-D point to screen, for the near depths -255 to 767.
#include "camera.inc"

	POINT_TRANSFORM -255, 1022
	rts
