| Layer 3 offset list, drawn by 0x032686 (zoomed definition);
| zoom word d4's, a refusal leaves a1 as it was.
#include "emitter.inc"

	OFFSET_EMIT 3, d4, 0x032686, kept
