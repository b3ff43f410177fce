| Cosine: the sine a quarter turn on, D0 = angle, 1024 per turn.
#include "sine.inc"

	jmp	cosine			| the sine table follows at 0x00A46C

	.section .far,"ax"
cosine:
	addi.w	#0x100,%d0
	SINE
	rts
