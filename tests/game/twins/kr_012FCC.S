| Zoom offsets of zoom byte d2.b on playfield d5.w: d0 = the playfield's
| signed word x zb x 256, d1 = (zb & 0xFE) x 0x7100, both negated on a
| flipped screen.
#include "layers.h"

	jmp	offsets			| the code does not fit before the offset words

	.section .far,"ax"
offsets:
	move.l	%d2,-(%sp)
	moveq	#0,%d1
	move.b	%d2,%d1
	move.w	%d5,%d0
	add.w	%d0,%d0
	move.w	(ZOOM_OFFSETS,%d0.w),%d0
	muls.w	%d1,%d0
	lsl.l	#8,%d0
	andi.w	#0xFE,%d1
	mulu.w	#0x7100,%d1
	tst.b	SCREEN_FLIP
	beq.s	1f
	neg.l	%d0
	neg.l	%d1
1:	move.l	(%sp)+,%d2
	rts
