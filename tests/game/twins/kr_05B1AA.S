| The flyer's companion: its animation record stepped and drawn at the
| radius its pitch row gives, in the course's direction.
#include "pitch_flyer.h"
#include "animation.h"

	jmp	draw

	.section .far,"ax"
draw:	move.b	PF_COURSE(%a4),%d0
	moveq	#0,%d7
	move.b	PF_PITCH(%a4),%d7
	addq.w	#8,%d7
	lsr.w	#4,%d7
	andi.w	#15,%d7			| the pitch row
	moveq	#0,%d1
	move.w	%d7,%d1
	add.w	%d1,%d1
	move.w	(PF_RADII,%d1.w),%d1
	moveq	#0,%d6
	move.b	PF_COURSE(%a4),%d5
	lsl.w	#8,%d5
	addi.w	#0x800,%d5
	andi.w	#0xF000,%d5
	lea	PF_ANIM(%a4),%a3
	move.w	%d7,%d6
	mulu.w	#3,%d6
	lsr.l	#2,%d6
	move.b	%d6,%d5
	jsr	0x04B65C
	add.l	8(%a4),%d0
	add.l	12(%a4),%d1
	move.l	16(%a4),%d2
	move.w	70(%a4),%d3
	jsr	ANIMATION_STEP
	rts
