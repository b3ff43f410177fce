| Along-scroll frame on playfield 0 at s x 1024 / 10 per frame.
#include "layers.inc"

.macro	STEP
	asl.l	#8,%d0
	asl.l	#2,%d0
	divs.l	#10,%d0
.endm

	jmp	frame

	.section .far,"ax"
frame:	ALONG_FAMILY 0x004000AC, 0x004000A8, STEP, 0x019A74, 0x0199BA, 0x0199B8
