| Layer program at depth 0x20000, zoom 0xAAAB, parallax 1/3, not active.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	SET_UP	0x0103, 0x20000, 0xAAAB, 0x014070
	move.l	#0x014056,LAYER_ROUTINE(%a4)
	jmp	0x014056
