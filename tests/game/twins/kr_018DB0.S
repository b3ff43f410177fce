| Layer program at depth 0x50000, zoom 0xD556, parallax 1/6 on playfield
| 1's reset, with its task and 31 colours from ROM.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	move.w	#0x0106,LAYER_PARALLAX(%a4)
	TASK	1, 0x018E90
	moveq	#30,%d1
	move.w	#0x2804,%d0
	lea	0x018046,%a0
	jsr	0x002C50
	jsr	RESET_1
	LAYER_AT 0x50000, 0xD556, 0x018E2A
	move.l	#0x018DF4,LAYER_ROUTINE(%a4)
	jmp	0x018DF4
