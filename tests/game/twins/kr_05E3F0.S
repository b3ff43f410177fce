| Sway offsets: the step of the sway counter (its value / 64, of 16) picks
| the x word and the y word of the table's column at +16; the counter runs
| on.
#include "hatch_carrier.inc"

	jmp	sway

	.section .far,"ax"
sway:
	move.w	HC_SWAY(%a4),%d0
	asr.w	#6,%d0
	andi.w	#15,%d0
	move.w	%d0,%d3
	move.w	(HC_SWAY_TABLE + 16,%d3.w*2),%d1
	move.w	(HC_SWAY_TABLE,%d3.w*2),%d0
	addq.w	#1,HC_SWAY(%a4)
	rts
