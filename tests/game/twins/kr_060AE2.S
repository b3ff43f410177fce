| Hatch set-up: the scratch longs cleared, the hatch bytes +16 / +17 set,
| the timers staggered from the middle pair out by the difficulty, and the
| hatch cycle's length.
#include "hatch_carrier.inc"

	jmp	setup

	.section .far,"ax"
setup:
	lea	HC_CLEARED_LONGS(%a4),%a1
	moveq	#7,%d0
1:	clr.l	(%a1)+
	dbra	%d0,1b
	lea	HC_HATCHES(%a4),%a2
	moveq	#7,%d0
2:	move.b	#255,HH_BYTE_16(%a2)
	clr.b	HH_BYTE_17(%a2)
	lea	HC_HATCH_BYTES(%a2),%a2
	dbra	%d0,2b
	lea	HC_HATCHES(%a4),%a2
	| c = (45 - 3 difficulty) >> 1, word arithmetic
	move.w	HC_DIFFICULTY,%d0
	move.w	%d0,%d1
	add.w	%d0,%d0
	add.w	%d1,%d0
	moveq	#45,%d1
	sub.w	%d0,%d1
	asr.w	#1,%d1
	| middle pair 104, then c + 113, 2c + 122, 3c + 131 outward
	move.w	#104,%d0
	move.w	%d0,HH_TIMER + 3 * HC_HATCH_BYTES(%a2)
	move.w	%d0,HH_TIMER + 4 * HC_HATCH_BYTES(%a2)
	move.w	%d1,%d0
	addi.w	#113,%d0
	move.w	%d0,HH_TIMER + 2 * HC_HATCH_BYTES(%a2)
	move.w	%d0,HH_TIMER + 5 * HC_HATCH_BYTES(%a2)
	move.w	%d1,%d0
	add.w	%d0,%d0
	addi.w	#122,%d0
	move.w	%d0,HH_TIMER + 1 * HC_HATCH_BYTES(%a2)
	move.w	%d0,HH_TIMER + 6 * HC_HATCH_BYTES(%a2)
	move.w	%d1,%d0
	add.w	%d0,%d0
	add.w	%d1,%d0
	addi.w	#131,%d0
	move.w	%d0,HH_TIMER(%a2)
	move.w	%d0,HH_TIMER + 7 * HC_HATCH_BYTES(%a2)
	clr.b	HC_CLEARED_BYTE(%a4)
	addi.w	#368,%d0
	move.w	%d0,HC_DELAY(%a4)
	andi.l	#0xFFFF,%d0
	move.l	#384,%d1
	move.w	#0x80,%d2
	rts
