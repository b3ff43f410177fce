| Layer 1 offset list, drawn by 0x032404 (zoomed group);
| zoom word d4's, a refusal leaves a1 as it was.
#include "emitter.inc"

	OFFSET_EMIT 1, d4, 0x032404, kept
