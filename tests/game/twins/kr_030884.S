| Releases every laser locked through the lock area at a0 and clears the
| area.
#include "lasers.inc"

	jmp	release			| the code does not fit before 0x0308B8

.macro	RELEASE_ONE
	st	(%a1)
.endm

	.section .far,"ax"
release:
	moveq	#8,%d2
	move.b	(%a0),%d3
	EACH_LOCKED LASERS_1, LASER_RELEASE, 3, RELEASE_ONE
	move.b	2(%a0),%d3
	EACH_LOCKED LASERS_2, LASER_RELEASE, 3, RELEASE_ONE
	clr.l	(%a0)
	rts
