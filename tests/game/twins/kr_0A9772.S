| The colours with no effect drawn.

#include "scene.inc"

	jmp	colours

	.section .far,"ax"
colours:
	KEPT_BLOCK 0x0004, 0x0A9982
	rts
