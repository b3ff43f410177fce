| Layer 3 offset list, drawn by 0x0323F6 (group of definitions);
| zoom word 0, a refusal leaves a1 at the write pointer.
#include "emitter.inc"

	OFFSET_EMIT 3, 0, 0x0323F6, pointer
