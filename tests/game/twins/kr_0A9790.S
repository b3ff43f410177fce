| A block that alternates between two sets of colours with the frame parity.

#include "scene.inc"

	jmp	colours

	.section .far,"ax"
colours:
	btst	#0,SCENE_PARITY
	beq.s	1f
	KEPT_BLOCK 0x4A84, 0x0A9B34
	rts
1:	KEPT_BLOCK 0x4A84, 0x0A9B72
	rts
