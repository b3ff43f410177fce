| Flat list C, drawn by 0x0323F6 (group of definitions);
| zoom word 0, a refusal leaves a1 at the write pointer.
#include "emitter.inc"

	FLAT_EMIT FLAT_LIST_C, FLAT_LIST_C_END, 0, 0x0323F6, pointer
