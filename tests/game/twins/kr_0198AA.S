| Layer program at depth 0x8000, zoom 0x5556, parallax 2/3, active, with
| its task, on playfield 3's reset.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	move.w	#0x0203,LAYER_PARALLAX(%a4)
	TASK	1, 0x0198F6
	move.l	#0x8000,%d0
	move.w	#0x5556,%d1
	lea	0x0198E8,%a0
	jsr	LAYER_SET_UP
	jsr	RESET_3
	st	LAYER_ACTIVE(%a4)
	move.l	#0x0196AC,LAYER_ROUTINE(%a4)
	jmp	0x0196AC
