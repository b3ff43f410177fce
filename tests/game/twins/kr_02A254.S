| Layer 1 offset list, drawn by 0x032652 (one definition);
| zoom word 0, a refusal leaves a1 as it was.
#include "emitter.inc"

	OFFSET_EMIT 1, 0, 0x032652, kept
