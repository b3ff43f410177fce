| Ground object on the plane under it, zoomed frame through the frame table.
#include "ground.inc"

	PLANE_EMIT DRAW_ZOOMED_TABLE_FRAME
