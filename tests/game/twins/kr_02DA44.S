| Flat list G, drawn by 0x032422;
| zoom word d4's, a refusal leaves a1 as it was.
#include "emitter.inc"

	FLAT_EMIT FLAT_LIST_G, FLAT_LIST_G_END, d4, 0x032422, kept
