| Closing in on the players' plane; on arrival the swing is set by the
| spawn course and the level-out follows from the next frame.
#include "pitch_flyer.inc"

	jmp	state

	.section .far,"ax"
state:	cmpi.l	#14081,16(%a4)
	bge.s	5f
	move.l	#13383,16(%a4)
	clr.w	PF_SWING_STEP(%a4)
	move.w	#0xFF00,%d0
	move.b	#0x60,%d1
	move.b	PF_SPAWN_COURSE(%a4),%d2
	bgt.s	4f			| 1..127: no swing
	cmpi.b	#-32,%d2
	bge.s	2f			| -32..0
	cmpi.b	#160,%d2
	bhi.s	4f			| 161..223: no swing
	move.b	#0x20,%d1
	move.w	#256,%d0
2:	move.w	%d0,PF_SWING_STEP(%a4)
	move.b	%d1,PF_SWING_LOW(%a4)
	move.b	%d1,PF_SWING_HIGH(%a4)
	subq.b	#2,PF_SWING_LOW(%a4)
	addq.b	#2,PF_SWING_HIGH(%a4)
4:	move.l	GROUND_SCROLL_DY,%d0
	add.l	%d0,28(%a4)
	move.l	#PF_LEVEL_OUT,4(%a4)
	rts
5:	MOTION	4, 4
	tst.b	PF_PITCH(%a4)
	bpl.s	6f
	clr.w	PF_PITCH(%a4)
6:	jmp	PF_BODY
