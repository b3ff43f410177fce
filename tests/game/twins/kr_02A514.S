| Layer 3 offset list, drawn by 0x032542;
| zoom word 0, a refusal leaves a1 at the write pointer.
#include "emitter.inc"

	OFFSET_EMIT 3, 0, 0x032542, pointer
