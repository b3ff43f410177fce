| Riding layer whose speed is camera_dy x 64, its sprites offset by twice
| the speed's pixels.
#include "layers.inc"

.macro	STEP
	asl.l	#6,%d0
.endm

	jmp	ride

	.section .far,"ax"
ride:	RIDING	STEP, 1
