| One burst fragment, a4 = the burst, into the first free slot (bit 15 of
| its first word): the script of the fragment's number, the head's
| position, the emission velocity plus the head's. No free slot: nothing.
#include "fragments.inc"

	jmp	emit			| the scripts' table follows at 0x03BE46

	.section .far,"ax"
emit:	lea	BURST_SLOTS(%a4),%a0
	moveq	#BURST_SLOT_COUNT-1,%d0
1:	tst.w	(%a0)
	bmi.s	.Lfree
	lea	FRAGMENT_BYTES(%a0),%a0
	dbra	%d0,1b
	rts
.Lfree:	move.w	BURST_EMITTED(%a4),%d0
	lsl.w	#2,%d0
	lea	BURST_SCRIPTS,%a1
	move.l	(%a1,%d0.w),(%a0)
	addq.w	#1,BURST_EMITTED(%a4)
	move.l	BURST_EMIT_V(%a4),%d0
	add.l	BURST_HEAD_V(%a4),%d0
	move.l	%d0,FRAGMENT_VX(%a0)
	move.l	BURST_HEAD(%a4),FRAGMENT_X(%a0)
	move.l	BURST_EMIT_V+4(%a4),%d0
	add.l	BURST_HEAD_V+4(%a4),%d0
	move.l	%d0,FRAGMENT_VY(%a0)
	move.l	BURST_HEAD+4(%a4),FRAGMENT_Y(%a0)
	move.l	BURST_EMIT_V+8(%a4),%d0
	add.l	BURST_HEAD_V+8(%a4),%d0
	move.l	%d0,FRAGMENT_VZ(%a0)
	move.l	BURST_HEAD+8(%a4),FRAGMENT_Z(%a0)
	rts
