| Fades a block toward one set of colours, then another, while the scene
| frame is 433 to 482; nothing outside those frames.

#include "scene.inc"

	jmp	fade

	.section .far,"ax"
fade:	move.w	SCENE_FRAME,%d0
	cmpi.w	#433,%d0
	bcs.s	9f
	cmpi.w	#482,%d0
	bhi.s	9f
	lea	0x0A99FE,%a0
	cmpi.w	#462,%d0
	bls.s	1f
	lea	0x0A9A3C,%a0
1:	move.w	#0x4884,%d0
	moveq	#SCENE_COLOURS,%d1
	moveq	#12,%d2
	jsr	PALETTE_QUEUE_TOWARD
9:	rts
