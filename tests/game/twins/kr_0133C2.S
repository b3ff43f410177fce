| Window clamp: d0 = an x kept within 102 pixels of camera_x, then within
| the stage's follow limits (the upper limit wins when they cross).
#include "camera.h"

	jmp	clamp			| the code does not fit before 0x0133FC

	.section .far,"ax"
clamp:
	move.l	%d1,-(%sp)
	move.l	CAMERA_X,%d1
	subi.l	#0x6600,%d1
	cmp.l	%d1,%d0
	ble.s	1f			| at or below the window: its low edge
	addi.l	#2*0x6600,%d1
	cmp.l	%d1,%d0
	ble.s	2f
1:	move.l	%d1,%d0
2:	cmp.l	CAMERA_X_MAX,%d0
	ble.s	3f
	move.l	CAMERA_X_MAX,%d0
	bra.s	9f
3:	cmp.l	CAMERA_X_MIN,%d0
	bgt.s	9f
	move.l	CAMERA_X_MIN,%d0
9:	move.l	(%sp)+,%d1
	rts
