| Floor program, first state: counts down, then clears the line tables
| and moves on.

#include "floor.inc"

	jmp	countdown

	.section .far,"ax"
countdown:
	subq.w	#1,LAYER_COUNTDOWN(%a4)
	bpl.s	1f
	jsr	RASTER_RESET
	NEXT_STATE 0x01423E
1:	rts
