| Flat camera steps: x and y against the saved copy, the ground's scroll,
| the depth forced to 0. d0 = the depth result.
#include "camera.inc"

	jmp	steps			| the code does not fit before 0x028CDA

	.section .far,"ax"
steps:
	CAMERA_XY_STEPS
	clr.l	CAMERA_Z
	CAMERA_DEPTH_WORD
	rts
