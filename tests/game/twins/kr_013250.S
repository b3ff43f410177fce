| Layer set-up on the record at a4: depth d0, zoom d1.w, first band
| command a0; no travel, no scroll, the stream one band behind, the
| origin at camera_y, not active. Registers stay as they are.
#include "layers.h"

	clr.l	LAYER_ORIGIN_X(%a4)
	clr.l	LAYER_TRAVEL(%a4)
	move.l	%d0,LAYER_DEPTH(%a4)
	move.w	%d1,LAYER_ZOOM(%a4)
	clr.w	LAYER_SCROLL_POS(%a4)
	move.w	#STREAM_START,LAYER_STREAMED(%a4)
	move.l	%a0,LAYER_LAYOUT(%a4)
	move.l	CAMERA_Y_LONG,LAYER_ORIGIN_Y(%a4)
	clr.b	LAYER_ACTIVE(%a4)
	rts
