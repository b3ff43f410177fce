| Ground object on the plane under it, zoomed group.
#include "ground.inc"

	PLANE_EMIT DRAW_ZOOMED_GROUP, far=1
