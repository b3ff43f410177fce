| Playfield 1's reset: its shadows and its record's scroll and zoom.
#include "layers.inc"

	jmp	reset			| the code does not fit before the next reset

	.section .far,"ax"
reset:	PLAYFIELD_RESET 1, 0x004000CE, 0x004000D3
