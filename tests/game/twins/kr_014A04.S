| Layer program at depth 0x70000, zoom 0xE000, parallax 1/8, its origin
| 64 pixels across; it draws its first band with every writer.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	SET_UP	0x0108, 0x70000, 0xE000, 0x014A50
	move.l	#0x4000,LAYER_ORIGIN_X(%a4)
	move.l	#0x014A2A,LAYER_ROUTINE(%a4)
	jmp	0x014A2A
