| The video registers are refreshed only while the update is enabled.
#include "video_regs.h"

	tst.b	VIDEO_UPDATE_ENABLE - 0x408000(%a5)
	bne.s	1f			| on into the register refresh at 0x000DA6
	rts
1:
