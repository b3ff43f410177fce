| Player contact: the box d2-d3 (x), d4-d5 (y) against the body box of each
| targetable player; a player it overlaps gets bit 7 of its hit flag, and
| d0 = -1 when any did.

#include "tests/game/twins/probe.h"

| The body box at a0 against the caller's box: x min < d3, x max >= d2,
| y min < d5, y max >= d4, read in that order up to the first that fails.
.macro	CONTACT hit
	cmp.l	(%a0)+,%d3
	ble.s	.Lmissed\@
	cmp.l	(%a0)+,%d2
	bgt.s	.Lmissed\@
	cmp.l	(%a0)+,%d5
	ble.s	.Lmissed\@
	cmp.l	(%a0)+,%d4
	bgt.s	.Lmissed\@
	bset	#7,\hit
	moveq	#-1,%d0
.Lmissed\@:
.endm

	jmp	contact

	.section .far,"ax"
contact:
	moveq	#0,%d0
	btst	#0,TARGETABLE
	beq.s	1f
	lea	BODY_BOX_1,%a0
	CONTACT	HIT_FLAG_1
1:	btst	#1,TARGETABLE
	beq.s	2f
	lea	BODY_BOX_2,%a0
	CONTACT	HIT_FLAG_2
2:	rts
