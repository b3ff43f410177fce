| Stops the sound code at 4(sp), whatever the gate and the mute say: its
| entry's kind picks the stop handler by the distance word of the stop
| handler table, and the ring index moves once, after the handler. Keeps
| every register.
#include "sound.inc"

	jmp	stop			| the stop handler table is at 0x0B580A

	.section .far,"ax"
stop:
	movem.l	%d0-%d2/%a0-%a2,-(%sp)
	RING_START
	moveq	#0,%d0
	move.w	28(%sp),%d0
	lsl.l	#2,%d0
	movea.l	SOUND_TABLE_PTR,%a0
	movea.l	(%a0,%d0.l),%a0
	moveq	#0,%d2
	move.b	(%a0)+,%d2
	add.w	%d2,%d2
	lea	SOUND_STOP_HANDLERS,%a2
	adda.w	(%a2,%d2.w),%a2
	jsr	(%a2)
	RING_PUBLISH
	movem.l	(%sp)+,%d0-%d2/%a0-%a2
	rts
