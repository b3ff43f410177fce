| Plain ground object, lock size 3: lasers, pos_y, the sprite on layer 3,
| the lock-on test.
#include "zoomed_layer.inc"

	ZL_PLAIN_OBJECT -183, 3
