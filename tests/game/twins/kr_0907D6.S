| The arm-carrying enemy's two type-24 objects of the huge pool, linked.
#include "pairs.inc"

	jmp	body

	.section .far,"ax"
body:

.macro	LINK side
	move.l	%a1,AP_HUGE_LINKS + 2 * (\side + 1)(%a4)
.endm

	moveq	#-1,%d0
	move.l	%d0,AP_HUGE_LINKS(%a4)
	move.l	%d0,AP_HUGE_LINKS + 4(%a4)
	PAIR	ALLOC_HUGE, 24, 0x10100, 0, 13120, -7680, 0, LINK
