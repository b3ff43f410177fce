| The right shoulder's release in the second phase: let go with the body's
| velocity and a push outward, then the glide's first frame.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	st	RELEASED(%a4)
	movem.l	BOSS_VEL_X(%a4),%d0-%d2
	addi.l	#SH_RELEASE_VX,%d0
	movem.l	%d0-%d2,VEL(%a4)
	move.l	#SH_RIGHT_GLIDE,ROUTINE(%a4)
	move.w	#SH_GLIDE_FRAMES,TIMER(%a4)
glide:	subq.w	#1,TIMER(%a4)
	bmi	fly_off_start
	DECAY_MOVE
	bra	body_hits
fly_off_start:
	move.l	#SH_RIGHT_FLY_OFF,ROUTINE(%a4)
	move.w	#SH_FLY_HEADING,TIMER(%a4)
fly_off:
	cmpi.w	#SH_GONE_ABOVE,SCREEN_Y(%a4)
	bge	1f
	clr.w	STATUS(%a4)
	rts
1:	move.w	TIMER(%a4),%d0
	move.w	#SH_FLY_TURN,%d1
	move.l	#SH_FLY_TARGET,%d2
	jsr	0x03A982
	move.w	%d0,TIMER(%a4)
	lsr.w	#8,%d0
	move.w	#SH_FLY_SPEED,%d1
	jsr	0x04B638
	move.l	VEL(%a4),%d2
	sub.l	%d2,%d0
	asr.l	#4,%d0
	add.l	%d2,%d0
	move.l	%d0,VEL(%a4)
	move.l	VEL_Y(%a4),%d2
	sub.l	%d2,%d1
	asr.l	#4,%d1
	add.l	%d2,%d1
	move.l	%d1,VEL_Y(%a4)
	move.l	VEL_Z(%a4),%d2
	add.l	%d0,POS(%a4)
	add.l	%d1,POS_Y(%a4)
	add.l	%d2,POS_Z(%a4)
	bra	body_hits
	BODY_ENTRIES
