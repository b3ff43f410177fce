| Flat list D, drawn by 0x0323F6 (group of definitions);
| zoom word 0, a refusal leaves a1 as it was.
#include "emitter.inc"

	FLAT_EMIT FLAT_LIST_D, FLAT_LIST_D_END, 0, 0x0323F6, kept
