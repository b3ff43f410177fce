| Burst frame, a4 = the burst: on frames whose pace bit is clear a
| fragment is thrown and the next one will leave a little slower, by an
| amount that grows by 1/16 each time; after the eighth the second phase
| follows, the head standing still that frame. Otherwise the head drifts
| with the scroll when it is marked to, and moves. Then the fragments.
#include "fragments.inc"

.macro	SHRINK axis
	move.l	BURST_SHRINK+\axis(%a4),%d0
	sub.l	%d0,BURST_EMIT_V+\axis(%a4)
	asr.l	#4,%d0
	add.l	%d0,BURST_SHRINK+\axis(%a4)
.endm

	jmp	frame

	.section .far,"ax"
frame:	btst	#0,BURST_PACE(%a4)
	bne.s	.Lhead
	jsr	BURST_EMIT
	SHRINK	0
	SHRINK	4
	SHRINK	8
	cmpi.w	#BURST_LAST_EMISSION,BURST_EMITTED(%a4)
	ble.s	.Lhead
	clr.w	BURST_EMITTED(%a4)
	move.l	#BURST_PHASE_2,OBJECT_STATE(%a4)
	bra	.Lfragments
.Lhead:	tst.b	BURST_SCROLLS(%a4)
	bpl.s	.Lmove
	SCROLL_DRIFT %a4, BURST_HEAD_V
.Lmove:	MOVE_BY	%a4, BURST_HEAD, BURST_HEAD_V
.Lfragments:
	BURST_FRAGMENTS
	rts
