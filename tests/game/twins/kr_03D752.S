| Palette cycle, a task: d7.w - 1 cycles of two frames (one at least), each
| frame putting its two colour blocks into the two areas and waiting a
| frame. The wait of a cycle's second frame stays on the stack into the
| next cycle; the last one is dropped before the return.
#include "banner.h"
#include "fade.inc"

#define SECOND_FRAME 0x03D77C
#define CYCLED 0x03D7A6

.macro	COLOUR_BLOCK area, colours
	move.w	#\area,%d0
	lea	\colours,%a0
	jsr	PALETTE_BLOCK
.endm

	jmp	cycle
	.org	SECOND_FRAME - 0x03D752	| where the first frame's wait goes on
	jmp	.Lsecond
	.org	CYCLED - 0x03D752	| where the second frame's wait goes on
	jmp	.Lcycled

	.section .far,"ax"
cycle:	subq.w	#1,%d7
.Lfirst:
	moveq	#CYCLE_COLOURS_LESS_ONE,%d1
	COLOUR_BLOCK CYCLE_AREA_1, CYCLE_BLOCK_A1
	COLOUR_BLOCK CYCLE_AREA_2, CYCLE_BLOCK_A2
	WAIT_FRAME SECOND_FRAME
.Lsecond:
	addq.l	#2,%sp
	COLOUR_BLOCK CYCLE_AREA_1, CYCLE_BLOCK_B1
	COLOUR_BLOCK CYCLE_AREA_2, CYCLE_BLOCK_B2
	WAIT_FRAME CYCLED
.Lcycled:
	subq.w	#1,%d7
	bpl.s	.Lfirst
	addq.l	#2,%sp
	rts
