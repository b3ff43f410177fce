| Boss state: the second phase's entry: a sideways kick prepared in the
| target velocity (3.5 units right, a random byte down or up), glide, every
| request cleared, a quarter off the speed, seven frames to the kick.
#include "boss_sweep.inc"

	jmp	entry

	.section .far,"ax"
entry:	move.l	#BS_KICK_X,BOSS_TARGET_VX(%a4)
	move.b	BS_RNG,%d0
	ext.w	%d0
	ext.l	%d0
	move.l	%d0,BOSS_TARGET_VY(%a4)
	move.l	#BS_KICK,BS_STATE(%a4)
	move.l	#BOSS_GLIDE,BOSS_MOVEMENT(%a4)
	clr.b	BS_REQUESTS(%a4)
	move.l	BS_VX(%a4),%d0
	asr.l	#2,%d0
	sub.l	%d0,BS_VX(%a4)
	move.l	BS_VY(%a4),%d0
	asr.l	#2,%d0
	sub.l	%d0,BS_VY(%a4)
	move.w	#7,BS_TIMER(%a4)
	jmp	BS_TAIL
