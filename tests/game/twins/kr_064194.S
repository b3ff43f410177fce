| The two wing roots, in depth at the wings' places, their frame by the low
| four bits of the frame counter (kept in +184 between the two).
#include "hatch_carrier.inc"

	jmp	roots

	.section .far,"ax"
roots:
	move.w	HC_FRAMES(%a4),%d5
	andi.w	#15,%d5
	move.w	(HC_ROOT_FRAMES,%d5.w*2),%d5
	move.w	%d5,HC_DELAY(%a4)
	move.w	#176,%d3
	move.l	HC_POS_X(%a4),%d0
	subi.l	#6656,%d0
	move.l	HC_POS_Y(%a4),%d1
	subi.l	#6144,%d1
	move.l	HC_POS_Z(%a4),%d2
	subi.l	#256,%d2
	lea	HC_LEFT_WING,%a0
	jsr	EMIT_DEPTH
	move.w	HC_DELAY(%a4),%d5
	move.w	#176,%d3
	move.l	HC_POS_X(%a4),%d0
	addi.l	#6656,%d0
	move.l	HC_POS_Y(%a4),%d1
	subi.l	#6144,%d1
	move.l	HC_POS_Z(%a4),%d2
	subi.l	#256,%d2
	lea	HC_RIGHT_WING,%a0
	jsr	EMIT_DEPTH
	rts
