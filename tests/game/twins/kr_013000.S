| Playfield 0's reset: its shadows and its record's scroll and zoom.
#include "layers.inc"

	jmp	reset			| the code does not fit before the next reset

	.section .far,"ax"
reset:	PLAYFIELD_RESET 0, 0x004000CC, 0x004000CD
