| Popped out: the flyer steers along its course until its timer runs out,
| then its effect sprite goes and it turns. A lock on it is the
| interpreter's.
#include "gunflyer.inc"

	jmp	popped

	.section .far,"ax"
popped:	tst.b	GF_LOCKED(%a4)
	bne.s	locked
	move.w	GF_TIMER(%a4),%d0
	subq.w	#1,GF_TIMER(%a4)
	cmpi.w	#1,%d0
	bhi.s	1f
	clr.b	GF_EFFECT_ON(%a4)
	move.l	#GF_TURNING,GF_STATE(%a4)
	jmp	GF_TURNING
1:	STEER_COURSE
	jmp	GF_COMMON_UPDATE
locked:	illegal
