| Flat list H, drawn by 0x03257E (zoomed frame);
| zoom word d4's, a refusal leaves a1 as it was.
#include "emitter.inc"

	FLAT_EMIT FLAT_LIST_H, FLAT_LIST_H_END, d4, 0x03257E, kept
