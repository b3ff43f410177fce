| The second sprite chain, into flat list C at the running sums taken as
| whole units.
#include "presentation.inc"

.macro	FLAT_SEGMENT
	WHOLE_UNITS CHAIN_X, 0
	WHOLE_UNITS CHAIN_Y, 1
	FLAT_APPEND FLAT_LIST_C, FLAT_LIST_C_END, 0, DRAW_ONE_FRAME
.endm

	jmp	chain

	.section .far,"ax"
chain:	CHAIN	CHAIN_FRAMES_2, FLAT_SEGMENT
	rts
