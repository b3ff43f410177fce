| Layer program at depth 0x10000, zoom 0x8000, parallax 1/2 on playfield
| 3's reset, active.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	move.w	#0x0102,LAYER_PARALLAX(%a4)
	jsr	RESET_3
	LAYER_AT 0x10000, 0x8000, 0x019148
	ACTIVE_FROM 0x01912E
