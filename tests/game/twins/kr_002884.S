| Layer enable: bit 9 of the control shadow 0x4000DE cleared.
#include "video.h"

	andi.b	#0xFD,(LAYER_CONTROL + 2 - 0x408000,%a5)	| 8 bytes to 0x00288C
	rts
