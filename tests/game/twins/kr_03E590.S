| The arc of a hidden flyer: its phase steps the depth and y speed along
| the cosine until it has risen to 0x7F00, where it leaves the tiles for
| the pop-up.
#include "gunflyer.inc"

	jmp	arc

	.section .far,"ax"
arc:	cmpi.l	#0x7F00,GF_POS_Z(%a4)
	bhi.s	1f
	clr.b	GF_UNDER_TILES(%a4)
	subi.w	#64,GF_ATTR(%a4)
	move.l	#GF_HIDDEN_POP,GF_STATE(%a4)
	jmp	GF_HIDDEN_POP
1:	WAS_LOCKED
	addq.b	#1,GF_PHASE(%a4)
	PHASE_COSINE
	ARC_DEPTH
	PHASE_COSINE
	ARC_STEP
	move.l	%d1,GF_VEL_Y(%a4)
	add.l	%d1,GF_POS_Y(%a4)
	move.l	GF_VEL_X(%a4),%d0
	add.l	%d0,GF_POS_X(%a4)
	jmp	GF_DRAW_NEAR_GROUND
