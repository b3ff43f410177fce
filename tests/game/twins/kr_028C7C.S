| Saves the camera's position, depth word and steps for the next frame's
| steps to measure against.
#include "camera.h"

	jmp	save			| the code does not fit before 0x028CA8

	.section .far,"ax"
save:
	move.l	CAMERA_X,PREV_X
	move.l	CAMERA_Y,PREV_Y
	move.l	CAMERA_Z,PREV_Z
	move.w	CAMERA_DEPTH,PREV_DEPTH
	move.l	CAMERA_DX,PREV_DX
	move.l	CAMERA_DY,PREV_DY
	move.l	CAMERA_DZ,PREV_DZ
	rts
