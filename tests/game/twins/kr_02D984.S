| Flat list G, drawn by 0x0326E4 (definition zoomed along each axis);
| zoom word d4's, a refusal leaves a1 as it was.
#include "emitter.inc"

	FLAT_EMIT FLAT_LIST_G, FLAT_LIST_G_END, d4, 0x0326E4, kept
