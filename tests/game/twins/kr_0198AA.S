| Layer program at depth 0x8000, zoom 0x5556, parallax 2/3, active, with
| its task, on playfield 3's reset.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	move.w	#0x0203,LAYER_PARALLAX(%a4)
	TASK	1, 0x0198F6
	LAYER_AT 0x8000, 0x5556, 0x0198E8
	jsr	RESET_3
	ACTIVE_FROM 0x0196AC
