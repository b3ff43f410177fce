| Flat list H, drawn by 0x032652 (one definition);
| zoom word 0, a refusal leaves a1 as it was.
#include "emitter.inc"

	FLAT_EMIT FLAT_LIST_H, FLAT_LIST_H_END, 0, 0x032652, kept
