| The effect's colours while it is drawn.

#include "scene.inc"

	jmp	colours

	.section .far,"ax"
colours:
	KEPT_BLOCK 0x0004, 0x0A99C0
	rts
