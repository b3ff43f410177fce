| Flat list G, drawn by 0x032446 (one frame);
| zoom word 0, a refusal leaves a1 at the write pointer.
#include "emitter.inc"

	FLAT_EMIT FLAT_LIST_G, FLAT_LIST_G_END, 0, 0x032446, pointer
