| Layer enable: bit 13 of the control shadow 0x4000E6 cleared.
#include "video.h"

	andi.b	#0xDF,0x4000E6
	rts
