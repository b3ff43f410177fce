| Stops everything the game started: every recorded channel released and
| forgotten, in channel order, then every busy voice stopped, group by
| group, though left marked busy. The ring index moves once, at the end.
| Keeps every register.
#include "sound.inc"

	jmp	stop_all

	.section .far,"ax"
stop_all:
	movem.l	%d0-%d4/%a0-%a2,-(%sp)
	RING_START
	moveq	#0,%d3
1:	lea	SOUND_CHANNEL_FLAGS,%a0
	move.b	(%a0,%d3.w),%d2
	beq	2f
	move.b	#0,(%a0,%d3.w)
	SEND	#4, #0x86, %d2, #0
	SEND	#3, #0x82, %d2
2:	addq.w	#1,%d3
	cmpi.w	#SOUND_CHANNELS,%d3
	bne	1b
	lea	SOUND_VOICE_BUSY,%a0
	moveq	#1,%d3			| group
3:	moveq	#1,%d4			| voice
4:	move.b	(%a0)+,%d2
	beq	5f
	SEND	#5, #0x8F, %d3, %d4, %d2
5:	addq.w	#1,%d4
	cmpi.w	#8,%d4
	bls	4b
	addq.w	#1,%d3
	cmpi.w	#4,%d3
	bls	3b
	RING_PUBLISH
	movem.l	(%sp)+,%d0-%d4/%a0-%a2
	rts

	COPY_PACKET
