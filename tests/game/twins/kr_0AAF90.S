| The camera's position words rounded to the nearest multiple of 0x400,
| into the record at a4.

#include "star_field.h"

.macro	ROUND from, to
	move.w	\from,%d0
	addi.w	#512,%d0
	andi.w	#0xFC00,%d0
	move.w	%d0,\to(%a4)
.endm

	jmp	rounding

	.section .far,"ax"
rounding:
	ROUND	CAMERA_X, ROUNDED
	ROUND	CAMERA_Y, ROUNDED + 4
	ROUND	CAMERA_Z, ROUNDED + 8
	rts
