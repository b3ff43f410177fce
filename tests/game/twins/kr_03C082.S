| Fountain frame on the player plane, a4 = the fountain: the next fragment,
| the fountain moving by its velocity, then the fragments.
#include "fragments.inc"

	jmp	frame

	.section .far,"ax"
frame:	FOUNTAIN_EMIT
	MOVE_BY	%a4, OBJECT_X, OBJECT_VX
	FOUNTAIN_FRAGMENTS PLANE
	rts
