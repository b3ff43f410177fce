| Flat list H, drawn by 0x0326E4 (definition zoomed along each axis);
| zoom word d4's, a refusal leaves a1 at the write pointer.
#include "emitter.inc"

	FLAT_EMIT FLAT_LIST_H, FLAT_LIST_H_END, d4, 0x0326E4, pointer
