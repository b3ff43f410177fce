| Layer program at depth 0x30000, zoom 0xC000, parallax 1/4, active, on
| playfield 2's reset.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	SET_UP	0x0104, 0x30000, 0xC000, 0x019CA0
	jsr	RESET_2
	ACTIVE_FROM 0x019A9E
