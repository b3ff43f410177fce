| Layer program at depth 0x10000, zoom 0x8000, parallax 1/2 on playfield
| 3's reset, active.
#include "layers.inc"

	jmp	init

	.section .far,"ax"
init:	move.w	#0x0102,LAYER_PARALLAX(%a4)
	jsr	RESET_3
	move.l	#0x10000,%d0
	move.w	#0x8000,%d1
	lea	0x019148,%a0
	jsr	LAYER_SET_UP
	st	LAYER_ACTIVE(%a4)
	move.l	#0x01912E,LAYER_ROUTINE(%a4)
	jmp	0x01912E
