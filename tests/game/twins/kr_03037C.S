| One more laser locked on an object, while the lasers already locked on
| it (both players', counted from the lock long d1) leave room in the
| budget d2.w: the first free laser among those the player may use (a2 at
| the player, a1 at its lasers' states) takes the lock through the mask
| byte at a0, and the lock sounds.
#include "lasers.h"
#include "sound.inc"

	jmp	lock			| the nibble table follows close behind

| d3 += the lasers counted by both nibbles of the mask byte in d0.w.
.macro	ADD_NIBBLES
	moveq	#15,%d4
	and.w	%d0,%d4
	add.w	%d4,%d4
	add.w	(%a1,%d4.w),%d3
	lsr.w	#4,%d0
	andi.w	#15,%d0
	add.w	%d0,%d0
	add.w	(%a1,%d0.w),%d3
.endm

	.section .far,"ax"
lock:	move.l	%a1,-(%sp)
	lea	LOCK_NIBBLES,%a1
	moveq	#0,%d3
	move.w	%d1,%d0
	lsr.w	#8,%d0			| player 2's mask
	ADD_NIBBLES
	move.l	%d1,%d0
	swap	%d0
	lsr.w	#8,%d0			| player 1's
	ADD_NIBBLES
	movea.l	(%sp)+,%a1
	mulu.w	#LOCK_STRIKE,%d3
	sub.w	%d2,%d3
	subq.w	#1,%d3
	bpl.s	done
	move.w	LASER_COUNT_OF(%a2),%d0
	subq.w	#1,%d0
	bmi.s	done
	cmpi.w	#LASER_COUNT - 1,%d0
	bls.s	1f
	moveq	#LASER_COUNT - 1,%d0
1:	moveq	#0,%d3
2:	tst.w	(%a1)
	beq.s	found
	lea	LASER_BYTES(%a1),%a1
	addq.w	#1,%d3
	cmp.w	%d0,%d3
	bls.s	2b
done:	rts

found:	bset	%d3,(%a0)
	move.b	#LOCK_DELAY,1(%a0)
	move.w	#LOCKED,(%a1)
	move.l	%a0,LASER_TARGET - LASER_STATE(%a1)
	move.w	LOCK_COUNT(%a2),LASER_LOCK_NUMBER - LASER_STATE(%a1)
	addq.w	#1,LOCK_COUNT(%a2)
	lea	-LASER_STATE(%a1),%a1
	move.w	#LOCK_SOUND,-(%sp)
	bsr	gate
	addq.l	#2,%sp
	rts

	GATE_ROUTINE
