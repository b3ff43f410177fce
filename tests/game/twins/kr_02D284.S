| Flat list D, drawn by 0x03257E (zoomed frame);
| zoom word d4's, a refusal leaves a1 as it was.
#include "emitter.inc"

	FLAT_EMIT FLAT_LIST_D, FLAT_LIST_D_END, d4, 0x03257E, kept
