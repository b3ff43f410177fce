| Floor program: the two band lists ramped from height 0x700 down to the
| horizon, near and far; playfield 2's scroll and control word.

#include "floor.inc"

.macro	FLOOR_RAMP list, far
	lea	\list,%a1
	moveq	#0,%d0
	move.l	#0x07000000,%d1
	move.l	#\far,%d2
	moveq	#0,%d3
	moveq	#0,%d4
	moveq	#0,%d5
	moveq	#3,%d6
	move.l	#0x80,%d7
	jsr	RAMP
.endm

	jmp	ramps

	.section .far,"ax"
ramps:	move.l	%a4,-(%sp)
	FLOOR_RAMP BAND_LIST_A, 0xFF600000
	FLOOR_RAMP BAND_LIST_B, 0x00A00000
	movea.l	(%sp)+,%a4
	move.l	#0x4000,PF2_SCROLL_X
	clr.l	PF2_SCROLL_Y
	move.w	#0xB005,CONTROL_PF2
	NEXT_STATE 0x0142DC
	rts
