| The laser count from the laser level.
#include "levels.inc"

	jmp	count			| the count tables lie at 0x026A98

	.section .far,"ax"
count:
	LASER_COUNT
	rts
