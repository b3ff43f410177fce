| Fountain frame in depth, a4 = the fountain: the next fragment, the
| fountain drifting with the scroll and moving, then the fragments, which
| sink into the depth.
#include "fragments.inc"

	jmp	frame

	.section .far,"ax"
frame:	FOUNTAIN_EMIT
	SCROLL_DRIFT %a4, OBJECT_VX
	MOVE_BY	%a4, OBJECT_X, OBJECT_VX
	FOUNTAIN_FRAGMENTS DEPTH
	rts
