| The swoop: one step of the phase along a cosine arc that lifts the flyer
| from deep below to the player plane, moving it along y with the arc and
| along x with its drift; drawn near the ground.
#include "gunflyer_states.inc"

	addq.b	#1,GF_PHASE(%a4)
	moveq	#0,%d0
	move.b	GF_PHASE(%a4),%d0
	LOOKUP COSINE_BYTES
	asr.w	#3,%d0
	muls.w	#48,%d0
	addi.l	#0x18000,%d0		| the new depth
	move.l	%d0,%d1
	sub.l	GF_POS_Z(%a4),%d1
	move.l	%d1,GF_VEL_Z(%a4)
	move.l	%d0,GF_POS_Z(%a4)
	asr.l	#3,%d1
	add.l	%d1,GF_POS_Y(%a4)
	move.b	GF_PHASE(%a4),%d0
	LOOKUP COSINE_BYTES
	asr.w	#8,%d0
	muls.w	GF_SPEED+2(%a4),%d0
	asr.l	#6,%d0
	move.l	%d0,GF_VEL_Y(%a4)
	add.l	%d0,GF_POS_Y(%a4)
	move.l	GF_DRIFT_X(%a4),%d0
	add.l	GF_SWOOP_DX(%a4),%d0
	move.l	%d0,GF_VEL_X(%a4)
	add.l	%d0,GF_POS_X(%a4)
	jmp	GF_DRAW_NEAR_GROUND
