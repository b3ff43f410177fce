| Layer 3 offset list, drawn by 0x03257E (zoomed frame);
| zoom word d4's, a refusal leaves a1 at the write pointer.
#include "emitter.inc"

	OFFSET_EMIT 3, d4, 0x03257E, pointer
