| Hatch timers: while the hatch cycle runs every timer counts down from 160
| to 32 and wraps, opening the hatch's outward side at 32 (and at 104 from
| difficulty 12 up); once the cycle is over only the turns under way run
| on, to 63.
#include "hatch_carrier.inc"

	jmp	timers

	.section .far,"ax"
timers:
	move.w	HC_DELAY(%a4),%d0
	bmi	.Lover
	bne.s	1f
	move.w	#-1,HC_DELAY(%a4)
	bra	.Lover
1:	subq.w	#1,%d0
	move.w	%d0,HC_DELAY(%a4)
	clr.w	HC_HATCHES + HH_SHOT(%a4)
	lea	HC_HATCHES(%a4),%a2
	moveq	#7,%d7
.Lhatch:
	move.w	HH_TIMER(%a2),%d0
	cmpi.w	#104,%d0
	bne.s	2f
	cmpi.w	#12,HC_DIFFICULTY
	bcc.s	.Lopen
	move.w	#103,HH_TIMER(%a2)
	bra.s	.Lnext
2:	cmpi.w	#32,%d0
	bne.s	.Ltick
.Lopen:	moveq	#3,%d2
	and.w	HH_SIDE(%a2),%d2
	add.w	%d2,%d2
	lea	HH_SIDE_HP(%a2,%d2.w),%a1
	tst.w	(%a1)
	bpl.s	3f
	clr.w	HH_SHOT(%a2)
	bra.s	.Ltick
3:	tst.b	HC_IN_PLAY
	beq.s	.Ltick
	move.b	#1,HH_SHOT + 1(%a2)
.Ltick:	move.w	HH_TIMER(%a2),%d0
	subq.w	#1,HH_TIMER(%a2)
	cmpi.w	#33,%d0
	bge.s	.Lnext
	move.w	#160,HH_TIMER(%a2)
.Lnext:	lea	HC_HATCH_BYTES(%a2),%a2
	dbra	%d7,.Lhatch
	rts

| The cycle is over: turns under way (timers 64..99) finish.
.Lover:	lea	HC_HATCHES(%a4),%a2
	moveq	#7,%d7
4:	move.w	HH_TIMER(%a2),%d0
	subi.w	#64,%d0
	cmpi.w	#99 - 64,%d0
	bhi.s	5f
	subq.w	#1,HH_TIMER(%a2)
5:	lea	HC_HATCH_BYTES(%a2),%a2
	dbra	%d7,4b
	rts
