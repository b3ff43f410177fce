| Floor program: the three layers' line effect selectors.

#include "floor.inc"

	jmp	selectors

	.section .far,"ax"
selectors:
	move.b	#11,LINE_FLAGS_4
	move.b	#11,LINE_FLAGS_6
	move.b	#11,LINE_FLAGS_8
	NEXT_STATE 0x014258
	rts
