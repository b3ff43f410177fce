| Camera steps with depth: x, y and z against the saved copy, the ground's
| scroll and the depth word. d0 = the depth result.
#include "camera.inc"

	jmp	steps			| the code does not fit before 0x028D14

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
	move.l	CAMERA_Z,%d0
	sub.l	PREV_Z,%d0
	move.l	%d0,CAMERA_DZ
	CAMERA_DEPTH_WORD
	rts
