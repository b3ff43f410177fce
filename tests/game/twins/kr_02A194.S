| Layer 0 offset list, drawn by 0x0323F6 (group of definitions);
| zoom word 0, a refusal leaves a1 as it was.
#include "emitter.inc"

	OFFSET_EMIT 0, 0, 0x0323F6, kept
