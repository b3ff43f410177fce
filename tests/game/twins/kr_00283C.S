| Layer enable: bit 13 of the control shadow 0x4000E6 set.
#include "video.h"

	ori.b	#0x20,0x4000E6
	rts
