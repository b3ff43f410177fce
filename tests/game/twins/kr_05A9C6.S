| Glide along the spawn course while the glide frames last; then the
| companion's animation is set up and the pull-up starts in the same frame.
#include "pitch_flyer.inc"
#include "animation.h"

	jmp	state

	.section .far,"ax"
state:	tst.b	PF_GLIDE(%a4)
	beq.s	1f
	ANGLE	COSINE_BYTES, PF_COURSE
	asr.l	#6,%d0
	TIMES3
	FOLLOW	24, 4
	ANGLE	SINE_BYTES, PF_COURSE
	asr.l	#6,%d0
	TIMES3
	FOLLOW	28, 4
	move.l	24(%a4),%d0
	add.l	%d0,8(%a4)
	move.l	28(%a4),%d0
	add.l	GROUND_SCROLL_DY,%d0
	add.l	%d0,12(%a4)
	subq.b	#1,PF_GLIDE(%a4)
	jmp	PF_BODY
1:	jmp	start

start:	lea	PF_ANIM(%a4),%a3
	move.w	#-1,ANIM_COUNTER(%a3)
	move.l	ANIM_DRAW_ROUTINES + 4 * 6,ANIM_EMITTER(%a3)
	movea.l	ANIM_SCRIPTS + 4 * 5,%a0
	move.l	(%a0)+,ANIM_BASE(%a3)
	move.w	(%a0)+,ANIM_MODE(%a3)
	move.l	%a0,ANIM_FRAMES(%a3)
	moveq	#5,%d0
	moveq	#6,%d1
	move.l	#768,PF_SPEED(%a4)
	move.l	#PF_PULL_UP,4(%a4)
	jmp	PF_PULL_UP
