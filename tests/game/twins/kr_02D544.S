| Flat list E, drawn by 0x032542;
| zoom word 0, a refusal leaves a1 at the write pointer.
#include "emitter.inc"

	FLAT_EMIT FLAT_LIST_E, FLAT_LIST_E_END, 0, 0x032542, pointer
