| Camera steps with depth: x, y and z against the saved copy, the ground's
| scroll and the depth word. d0 = the depth result.
#include "camera.inc"

	jmp	steps			| the code does not fit before 0x028D14

	.section .far,"ax"
steps:
	CAMERA_XY_STEPS
	move.l	CAMERA_Z,%d0
	sub.l	PREV_Z,%d0
	move.l	%d0,CAMERA_DZ
	CAMERA_DEPTH_WORD
	rts
