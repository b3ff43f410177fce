| Layer 2 offset list, drawn by 0x03257E (zoomed frame);
| zoom word d4's, a refusal leaves a1 as it was.
#include "emitter.inc"

	OFFSET_EMIT 2, d4, 0x03257E, kept
