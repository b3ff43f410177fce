| A hidden flyer climbs out of the tiles: its phase word counts down a
| half-cosine of depth, and y moves by the speed along the phase's cosine.
| Once it has risen to 0x7F00 the interpreter goes on.
#include "gunflyer.inc"

	jmp	climb

	.section .far,"ax"
climb:	cmpi.l	#0x7F00,GF_POS_Z(%a4)
	bls.s	risen
	WAS_LOCKED
	subi.w	#128,GF_PHASE(%a4)
	move.w	GF_PHASE(%a4),%d0
	lsr.w	#6,%d0
	jsr	GF_COSINE_10
	add.l	%d0,%d0
	move.l	#0x8000,%d1
	sub.l	%d0,%d1
	move.l	%d1,%d2
	sub.l	GF_POS_Z(%a4),%d2
	move.l	%d2,GF_VEL_Z(%a4)
	move.l	%d1,GF_POS_Z(%a4)
	PHASE_COSINE
	ARC_STEP
	add.l	%d1,GF_POS_Y(%a4)
	move.l	GF_VEL_X(%a4),%d0
	add.l	%d0,GF_POS_X(%a4)
	jmp	GF_DRAW_NEAR_GROUND
risen:	illegal
