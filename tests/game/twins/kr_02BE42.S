| Ground object on the plane under it, zoomed group.
#include "ground.inc"

	PLANE_EMIT DRAW_ZOOMED_GROUP, far=1

| The ship's and the items' ground image: a zoomed frame on the plane
| under them, the plane's layer number taken modulo 4.
	.text
	.org	0x02BF90 - 0x02BE42
	PLANE_EMIT DRAW_ZOOMED_FRAME, far=1, masked=1
