| Flat camera steps: x and y against the saved copy, the ground's scroll,
| the depth forced to 0. d0 = the depth result.
#include "camera.inc"

	jmp	steps			| the code does not fit before 0x028CDA

	.section .far,"ax"
steps:
	move.l	CAMERA_X,%d0
	sub.l	PREV_X,%d0
	move.l	%d0,CAMERA_DX
	move.l	CAMERA_Y,%d0
	sub.l	PREV_Y,%d0
	move.l	%d0,CAMERA_DY
	neg.l	%d0
	move.l	%d0,GROUND_SCROLL_DY
	clr.l	CAMERA_Z
	CAMERA_DEPTH_WORD
	rts
