| Ground mark: drawn on layer 3 until it passes above the screen, where the
| interpreter frees it.
#include "zoomed_layer.inc"

	ZL_MARK_SPRITE_OUT
	cmpi.w	#-247,%d1
	blt.s	1f
	rts
1:	illegal
