| Draw and lock near the ground: the flyer rising from the ground is drawn
| in the ground frame of its phase, or, for phases 120..135, in the air in
| direction frame 12; either way with its effect sprite, then the lock
| tail. A locked laser's strike is the interpreter's.
#include "gunflyer.inc"

	jmp	near_ground

	.section .far,"ax"
near_ground:
	lea	GF_LOCKS(%a4),%a0
	jsr	GF_STRIKES_AT
	bne	struck
	move.b	GF_PHASE(%a4),%d0
	cmpi.b	#120,%d0
	bcs	ground
	cmpi.b	#135,%d0
	bhi	ground
	moveq	#12,%d5
	IN_AIR
	bra.s	tail
ground:	moveq	#0,%d5
	subq.b	#8,%d0
	cmpi.b	#119 - 8,%d0
	bhi.s	1f
	lsr.b	#4,%d0
	move.b	%d0,%d5
1:	POSITION
	move.w	GF_ATTR(%a4),%d3
	lea	GF_GROUND,%a0
	jsr	GF_DEPTH_FRAME
	SCREEN_AND_ZOOM
	EFFECT
	POSITION
	move.w	GF_ATTR(%a4),%d3
	lea	GF_GROUND,%a0
	jsr	GF_GROUND_FRAME
tail:	LOCK_TAIL
struck:	illegal
