| A type-73 enemy at a random place, for a generator in mode 2 only.
#include "type73.inc"

	jmp	body
	.section .far,"ax"
body:
	cmpi.b	#2,T73_MODE(%a4)
	beq.s	1f
	rts
1:	T73_AT_RANDOM
	T73_SPAWN
