| Layer program without depth or zoom, parallax 1/1, driving the line
| tables; it starts in its fading state when layer 3's layout has already
| reached the block at 0xD2B86.
#include "layers.inc"

#define LAYER_3_LAYOUT (LAYERS + 3 * LAYER_SIZE + LAYER_LAYOUT)

	jmp	init

	.section .far,"ax"
init:	move.w	#0x0101,LAYER_PARALLAX(%a4)
	moveq	#0,%d0
	move.l	%d0,LAYER_ORIGIN_X(%a4)
	move.l	%d0,LAYER_TRAVEL(%a4)
	move.l	%d0,LAYER_DEPTH(%a4)
	move.w	%d0,LAYER_ZOOM(%a4)
	movea.l	LAYER_3_LAYOUT,%a0
	cmpi.l	#0xD2B86,4(%a0)
	beq.s	1f
	move.l	#0x014868,LAYER_ROUTINE(%a4)
	jmp	0x014868
1:	move.w	#511,LAYER_WORK_2(%a4)
	move.l	#0x014890,LAYER_ROUTINE(%a4)
	jmp	0x014890
