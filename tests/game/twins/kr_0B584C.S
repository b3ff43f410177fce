| Stop handler, voice release: a0 at the entry's group g (voice n two
| bytes on), a1 at the ring, d1.w the ring offset. A busy voice is marked
| idle and stopped with the value it was started with.
#include "sound.inc"

	jmp	voice_release
	.org	0x0B587C - 0x0B584C	| the stop handler that does nothing
	rts

	.section .far,"ax"
voice_release:
	clr.w	%d0
	move.b	(%a0),%d0
	subq.w	#1,%d0
	lsl.w	#3,%d0
	clr.w	%d2
	move.b	2(%a0),%d2
	add.w	%d2,%d0
	lea	SOUND_VOICE_BUSY - 1,%a2
	adda.w	%d0,%a2
	move.b	(%a2),%d2
	beq	9f
	move.b	#0,(%a2)
	SEND	#5, #0x8F, (%a0), 2(%a0), %d2
9:	rts

	COPY_PACKET
