| Stop handler, channel release: a0 at the entry's channel byte, a1 at the
| ring, d1.w the ring offset. A channel the game started (its flag byte,
| left in d2.b, non-zero) is forgotten and released with the channel byte
| it was recorded with.
#include "sound.inc"

	jmp	channel_release		| the next handler is at 0x0B584C

	.section .far,"ax"
channel_release:
	clr.w	%d0
	move.b	(%a0),%d0
	andi.b	#0x7F,%d0
	lea	SOUND_CHANNEL_FLAGS,%a2
	move.b	(%a2,%d0.w),%d2
	beq	9f
	move.b	#0,(%a2,%d0.w)
	SEND	#4, #0x86, %d2, #0
	SEND	#3, #0x82, %d2
9:	rts

	COPY_PACKET
