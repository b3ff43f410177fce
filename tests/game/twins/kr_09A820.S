| Plain ground object, lock size 4: lasers, pos_y, the sprite on layer 3,
| the lock-on test.
#include "zoomed_layer.inc"

	ZL_PLAIN_OBJECT -215, 4
