| The flyer's start: sprite colour by depth, hit boxes and points, course
| and heading from the spawn byte, the visibility box from the depth, then
| on into the glide.
#include "pitch_flyer.inc"

	jmp	state

	.section .far,"ax"
state:	move.w	#52,70(%a4)
	cmpi.l	#0x10000,16(%a4)
	ble.s	1f
	move.w	#180,70(%a4)
1:	move.l	#4096,40(%a4)
	move.l	#4096,44(%a4)
	move.w	#47,54(%a4)
	moveq	#0,%d0
	move.w	%d0,PF_PITCH(%a4)
	move.b	PF_SPAWN_COURSE(%a4),%d0
	lsl.w	#8,%d0
	move.w	%d0,PF_COURSE(%a4)
	move.w	%d0,56(%a4)
	clr.w	PF_CLEARED(%a4)
	move.l	16(%a4),%d0
	asr.l	#8,%d0
	addi.w	#256,%d0
	move.w	%d0,%d1
	muls.w	#184,%d0
	clr.b	%d0
	addi.l	#4096,%d0
	move.l	%d0,PF_EXTENT_X(%a4)
	muls.w	#5,%d1
	asr.l	#3,%d1
	addi.l	#24,%d1
	lsl.l	#8,%d1
	move.l	%d1,PF_EXTENT_Y(%a4)
	clr.l	24(%a4)
	clr.l	28(%a4)
	clr.l	32(%a4)
	move.b	PF_SPAWN_GLIDE(%a4),PF_GLIDE(%a4)
	move.l	#PF_GLIDE_STATE,4(%a4)
	jmp	PF_GLIDE_STATE
