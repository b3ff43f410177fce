| Closing banner step: queued in the depth list with its closing drawing.
#include "banner.h"

	moveq	#BANNER_KEY,%d0
	lea	BANNER_CLOSING_DRAW,%a0
	jsr	DEPTH_GROUP_ENTRY
	rts				| the banner's tables follow at 0x03D860
