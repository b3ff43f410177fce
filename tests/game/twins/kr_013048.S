| Playfield 2's reset: its shadows and its record's scroll and zoom.
#include "layers.inc"

	jmp	reset			| the code does not fit before the next reset

	.section .far,"ax"
reset:	PLAYFIELD_RESET 2, 0x004000D0, 0x004000D1
