| Layer program at depth 0x18000, zoom 0x999A, parallax 2/5, active, on
| playfield 0's reset.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	SET_UP	0x0205, 0x18000, 0x999A, 0x019BD2
	jsr	RESET_0
	ACTIVE_FROM 0x01995C
