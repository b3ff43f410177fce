| Flat list F, drawn by 0x032542;
| zoom word 0, a refusal leaves a1 at the write pointer.
#include "emitter.inc"

	FLAT_EMIT FLAT_LIST_F, FLAT_LIST_F_END, 0, 0x032542, pointer
