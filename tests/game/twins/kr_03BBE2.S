| Burst start, a4 = the burst: the head takes the object's position and
| velocity, every fragment slot is free, and the emission velocity comes
| from the heading (spawn byte +66) and elevation (+67), 3/16 of the unit
| vector; each emission shrinks it by 1/16 of itself to begin with. Then
| the first frame.
#include "fragments.inc"

| d0 = 3/16 of the long in d0.
.macro	THREE_SIXTEENTHS
	move.l	%d0,%d1
	asr.l	#4,%d0
	asr.l	#3,%d1
	add.l	%d1,%d0
.endm

	jmp	start

	.section .far,"ax"
start:	clr.b	BURST_SCROLLS(%a4)
	moveq	#0,%d0
	move.b	SPAWN_65(%a4),%d0
	andi.w	#0xC0,%d0
	ori.w	#0x0A,%d0
	move.w	%d0,BURST_COLOUR(%a4)
	lea	OBJECT_X(%a4),%a0
	lea	BURST_HEAD(%a4),%a1
	move.l	(%a0)+,(%a1)+
	move.l	(%a0)+,(%a1)+
	move.l	(%a0)+,(%a1)+
	lea	OBJECT_VX(%a4),%a0
	lea	BURST_HEAD_V(%a4),%a1
	move.l	(%a0)+,(%a1)+
	move.l	(%a0)+,(%a1)+
	move.l	(%a0)+,(%a1)+
	clr.w	BURST_FRAMES(%a4)
	clr.w	BURST_EMITTED(%a4)
	lea	BURST_SLOTS(%a4),%a0
	moveq	#BURST_SLOT_COUNT-1,%d0
1:	move.l	#-1,(%a0)
	lea	FRAGMENT_BYTES(%a0),%a0
	dbra	%d0,1b
	ANGLE_WORD SINE_BYTES, SPAWN_67(%a4), %d0
	ext.l	%d0
	THREE_SIXTEENTHS
	move.l	%d0,BURST_EMIT_V+8(%a4)
	ANGLE_WORD COSINE_BYTES, SPAWN_67(%a4), %d2
	asr.w	#6,%d2			| A
	ANGLE_WORD COSINE_BYTES, SPAWN_66(%a4), %d0
	ext.l	%d0
	THREE_SIXTEENTHS
	muls.w	%d2,%d0
	asr.l	#8,%d0
	move.l	%d0,BURST_EMIT_V(%a4)
	ANGLE_WORD SINE_BYTES, SPAWN_66(%a4), %d0
	ext.l	%d0
	THREE_SIXTEENTHS
	muls.w	%d2,%d0
	asr.l	#8,%d0
	move.l	%d0,BURST_EMIT_V+4(%a4)
	move.l	BURST_EMIT_V(%a4),%d0
	asr.l	#4,%d0
	move.l	%d0,BURST_SHRINK(%a4)
	move.l	BURST_EMIT_V+4(%a4),%d1
	asr.l	#4,%d1
	move.l	%d1,BURST_SHRINK+4(%a4)
	move.l	BURST_EMIT_V+8(%a4),%d2
	asr.l	#4,%d2
	move.l	%d2,BURST_SHRINK+8(%a4)
	move.l	#BURST_FRAME,OBJECT_STATE(%a4)
	jmp	BURST_FRAME
