| Layer program at depth 0x90000, zoom 0xE667, parallax 1/10 on playfield
| 0's reset, its along-scroll long starting at 32 pixels.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	moveq	#0,%d0
	move.l	%d0,LAYER_ORIGIN_X(%a4)
	move.l	%d0,LAYER_TRAVEL(%a4)
	move.l	#0x90000,LAYER_DEPTH(%a4)
	move.w	#0xE667,LAYER_ZOOM(%a4)
	move.w	#0x010A,LAYER_PARALLAX(%a4)
	jsr	RESET_0
	move.w	#32,LAYER_SCROLL_Y(%a4)
	move.l	#0x014630,LAYER_ROUTINE(%a4)
	jmp	0x014630
