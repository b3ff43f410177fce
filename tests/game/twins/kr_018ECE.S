| Layer program at depth 0x10000, zoom 0x8000, parallax 1/2 on playfield
| 2's reset, active, with its task, both raster bytes at 75 and its wave
| phases at 0.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	move.w	#0x0102,LAYER_PARALLAX(%a4)
	TASK	1, 0x01902A
	move.b	#75,0x00402334
	move.b	#75,0x00402336
	clr.b	LAYER_WORK(%a4)
	clr.b	LAYER_WORK + 1(%a4)
	jsr	RESET_2
	LAYER_AT 0x10000, 0x8000, 0x019094
	ACTIVE_FROM 0x018F1C
