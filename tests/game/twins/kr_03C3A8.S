| Spray, first frame, a4 = the spray: a random azimuth offset, every slot
| free, the number of fragments from the emit script's count byte (at most
| 10), the later frames' state; the first fragment of the count thrown
| along the script's azimuth at its speed, the tilt and mirror byte +67
| and a random elevation, from a little ahead of the spray; the spray
| takes the scroll step out of its y (at most 768), then the fragments
| play their frames, slow by 1/16, move and are drawn.
#include "fragments.inc"

| \reg = (\speed x (the table word at \angle >> 7)) as a word, x \a, >> 8.
.macro	SPRAY_AXIS table, angle, speed, a, reg
	ANGLE_WORD \table, \angle, \reg
	asr.w	#7,\reg
	muls.w	\speed,\reg
	muls.w	\a,\reg
	asr.l	#8,\reg
.endm

| The fragment's \at position: the spray's \from + 8v - (8v >> 2) for its
| velocity v in \v (d0 worked in).
.macro	AHEAD v, from, at
	move.l	\v,%d0
	lsl.l	#3,%d0
	move.l	%d0,%d6
	asr.l	#2,%d6
	sub.l	%d6,%d0
	add.l	\from(%a4),%d0
	move.l	%d0,\at(%a2)
.endm

	jmp	spray			| the fragments' script follows at 0x03C56C

	.section .far,"ax"
spray:	move.l	RNG_STATE,%d0
	rol.l	#3,%d0
	andi.b	#31,%d0
	subi.b	#15,%d0
	move.b	%d0,SPRAY_TURN(%a4)
	lea	FOUNTAIN_SLOTS(%a4),%a0
	moveq	#FOUNTAIN_SLOT_COUNT-1,%d0
1:	move.l	#-1,(%a0)
	lea	FRAGMENT_BYTES(%a0),%a0
	dbra	%d0,1b
	movea.l	OBJECT_EMIT(%a4),%a0
	moveq	#0,%d0
	move.b	(%a0),%d0
	cmpi.w	#FOUNTAIN_LAST,%d0
	bls.s	2f
	moveq	#FOUNTAIN_LAST,%d0
2:	move.w	%d0,SPRAY_NEXT(%a4)
	addq.l	#1,OBJECT_EMIT(%a4)
	move.l	#SPRAY_LATER,OBJECT_STATE(%a4)

	mulu.w	#FRAGMENT_BYTES,%d0
	lea	FOUNTAIN_SLOTS(%a4,%d0.l),%a2
	move.l	#SPRAY_SCRIPT,(%a2)
	movea.l	OBJECT_EMIT(%a4),%a1
	moveq	#0,%d1
	move.b	1(%a1),%d1		| speed
	moveq	#127,%d2
	and.b	RNG_WORD_F8,%d2
	addi.b	#193,%d2
	ANGLE_WORD SINE_BYTES, %d2, %d4
	asr.w	#7,%d4
	muls.w	%d1,%d4			| vz
	ANGLE_WORD COSINE_BYTES, SPAWN_67(%a4), %d5
	asr.w	#6,%d5			| A
	move.b	(%a1),%d2
	add.b	SPRAY_TURN(%a4),%d2	| azimuth
	SPRAY_AXIS COSINE_BYTES, %d2, %d1, %d5, %d3
	SPRAY_AXIS SINE_BYTES, %d2, %d1, %d5, %d7
	move.b	SPAWN_67(%a4),%d5
	MIRROR	%d5, %d3, %d7
	move.l	%d3,FRAGMENT_VX(%a2)
	move.l	%d7,FRAGMENT_VY(%a2)
	move.l	%d4,FRAGMENT_VZ(%a2)
	AHEAD	%d3, OBJECT_X, FRAGMENT_X
	AHEAD	%d7, OBJECT_X+4, FRAGMENT_Y
	AHEAD	%d4, OBJECT_X+8, FRAGMENT_Z
	addq.l	#2,OBJECT_EMIT(%a4)
	subq.w	#1,SPRAY_NEXT(%a4)

	move.l	CAMERA_DY,%d0
	cmpi.l	#SPRAY_SCROLL_MAX,%d0
	ble.s	3f
	move.l	#SPRAY_SCROLL_MAX,%d0
3:	move.l	%d0,SPRAY_SCROLL(%a4)
	sub.l	%d0,OBJECT_X+4(%a4)

	moveq	#SPRAY_COLOUR,%d3
	lea	SPRAY_SPRITES,%a0
	FRAGMENTS_BEGIN FOUNTAIN_SLOTS, FOUNTAIN_SLOT_COUNT, .Lslot, .Lnext
	SCRIPT_FRAME .Lnext
	DAMP	FRAGMENT_VX(%a2), 4
	DAMP	FRAGMENT_VY(%a2), 4
	DAMP	FRAGMENT_VZ(%a2), 4
	FRAGMENT_STEP
	sub.l	SPRAY_SCROLL(%a4),%d1
	move.l	%d1,FRAGMENT_Y(%a2)
	FRAGMENT_DRAW EMIT_FLAT_IN_DEPTH, EMIT_FLAT_BELOW_PLANE, 7
	FRAGMENTS_END .Lslot, .Lnext
	FREE_WHEN_EMPTY
	rts
