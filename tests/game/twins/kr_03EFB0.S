| The drifting ground variant: on screen its phase word grows by 56 up to
| 8192, and its ground frames follow; the velocity eases toward the
| variant's drift direction while the depth follows the sine of the phase.
#include "gunflyer_states.inc"

	jmp	drift

	.section .far,"ax"
drift:	tst.w	GF_SCREEN_Y(%a4)
	bmi.s	1f
	move.w	GF_PHASE(%a4),%d0
	addi.w	#56,%d0
	cmpi.w	#8192,%d0
	bhi.s	1f
	move.w	%d0,GF_PHASE(%a4)
1:	VARIANT_WORD GF_DRIFT_DIRECTIONS, %d2	| d3-d7 go on to the draw step
	move.b	%d2,%d0
	LOOKUP COSINE_BYTES
	asr.w	#7,%d0
	ext.l	%d0
	sub.l	GF_VEL_X(%a4),%d0
	asr.l	#7,%d0
	add.l	GF_VEL_X(%a4),%d0
	move.l	%d0,GF_VEL_X(%a4)
	add.l	%d0,GF_POS_X(%a4)
	tst.l	GF_POS_Z(%a4)
	beq.s	2f
	move.b	GF_PHASE(%a4),%d0
	LOOKUP SINE_BYTES
	asr.w	#4,%d0
	ext.l	%d0
	neg.l	%d0
	move.l	%d0,GF_VEL_Z(%a4)
	add.l	%d0,GF_POS_Z(%a4)
2:	move.b	%d2,%d0
	LOOKUP SINE_BYTES
	move.w	%d0,%d1
	asr.w	#8,%d0
	asr.w	#7,%d1
	add.w	%d1,%d0
	ext.l	%d0			| the target y velocity
	sub.l	GF_VEL_Y(%a4),%d0
	move.l	%d0,%d1
	asr.l	#6,%d1
	move.l	%d0,%d2
	asr.l	#7,%d2
	add.l	%d2,%d1
	asr.l	#8,%d0
	add.l	%d0,%d1
	add.l	GF_VEL_Y(%a4),%d1
	move.l	%d1,GF_VEL_Y(%a4)
	add.l	%d1,GF_POS_Y(%a4)
	jmp	GF_DRAW_NEAR_GROUND
