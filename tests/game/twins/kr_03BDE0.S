| Burst second phase, a4 = the burst: freed in its eleventh frame, until
| then its fragments go on without the head.
#include "fragments.inc"

	jmp	phase_2			| the emission follows at 0x03BDF8

	.section .far,"ax"
phase_2:
	addq.w	#1,BURST_EMITTED(%a4)
	cmpi.w	#BURST_PHASE_2_FRAMES,BURST_EMITTED(%a4)
	ble.s	1f
	clr.w	OBJECT_TYPE(%a4)
	rts
1:	BURST_FRAGMENTS
	rts
