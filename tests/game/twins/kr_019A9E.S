| Along-scroll frame on playfield 2 at s x 64 per frame.
#include "layers.inc"

.macro	STEP
	asl.l	#6,%d0
.endm

	jmp	frame

	.section .far,"ax"
frame:	ALONG_FAMILY 0x004000BC, 0x004000B8, STEP, 0x019BA4, 0x019AFC, 0x019AFA
