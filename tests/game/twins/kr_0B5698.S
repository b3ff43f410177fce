| Play handler, channel start: a0 at the entry's channel byte c and value
| v, a1 at the ring, d1.w the ring offset. The channel is recorded as
| started and its start packets sent; a channel byte with bit 7 set sends
| its value once more to the channel without that bit, which is the one
| recorded.
#include "sound.inc"

	jmp	channel_start		| the next handler is at 0x0B570A

	.section .far,"ax"
channel_start:
	clr.w	%d0
	move.b	(%a0),%d0
	bmi	1f
	lea	SOUND_CHANNEL_FLAGS,%a2
	move.b	%d0,(%a2,%d0.w)
	SEND	#3, #0x81, (%a0)
	SEND	#4, #0x86, (%a0), 1(%a0)
	rts
1:	andi.b	#0x7F,%d0
	lea	SOUND_CHANNEL_FLAGS,%a2
	move.b	%d0,(%a2,%d0.w)
	move.b	%d0,%d2
	SEND	#3, #0x81, (%a0)
	SEND	#4, #0x86, (%a0), 1(%a0)
	SEND	#4, #0x86, %d2, 1(%a0)
	rts

	COPY_PACKET
