| Curved beam drawing, a4 the beam, a0 the sprite output: from the beam's
| screen point a chain of e segments 56 units long, each turned by the
| step from the last; a segment whose midpoint lies in the window gets
| one hardware sprite, its tile and controls by its direction, while the
| room above the list limit lasts. a0 := the last entry written.
#include "beam.h"

| The running point's \field: d0 over the divisor d2.w (undivided by 0; a
| quotient that does not fit leaves d0's low word) as 16.16 pixels.
.macro	RUN_START field
	tst.w	%d2
	beq.s	.Lwhole\@
	divs.w	%d2,%d0
.Lwhole\@:
	swap	%d0
	clr.w	%d0
	move.l	%d0,\field(%a4)
.endm

	jmp	draw			| ROM tables follow at 0x048118

	.section .far,"ax"
draw:	move.w	BEAM_OFFSET(%a4),%d0
	add.w	BEAM_AIM(%a4),%d0
	andi.w	#0x3FFF,%d0
	move.w	%d0,BEAM_ANGLE(%a4)
	move.w	BEAM_DIVISOR(%a4),%d2
	move.l	OBJ_POS_X(%a4),%d0
	sub.l	CAMERA_X,%d0
	RUN_START BEAM_RUN_X
	move.l	OBJ_POS_Y(%a4),%d0
	RUN_START BEAM_RUN_Y
	moveq	#0,%d6
	move.w	BEAM_SEGMENTS(%a4),%d6
	move.l	%d6,%d7			| the room bound
	lsl.l	#4,%d7
	add.l	SPRITE_LIST_LIMIT,%d7
	movea.l	%a0,%a1
	subq.w	#1,%d6
segment:
	move.w	BEAM_ANGLE(%a4),%d5	| rounded to 1024 per turn
	lsl.w	#2,%d5
	addi.w	#32,%d5
	lsr.w	#6,%d5
	move.w	%d5,%d0
	jsr	SINE_10
	move.l	%d0,%d4
	move.w	%d5,%d0
	jsr	COSINE_10
	move.l	%d0,%d3
	muls.w	#BEAM_SEGMENT_LENGTH,%d3
	muls.w	#BEAM_SEGMENT_LENGTH,%d4
	move.l	%d3,%d0			| the segment's midpoint
	asr.l	#1,%d0
	add.l	BEAM_RUN_X(%a4),%d0
	swap	%d0
	move.l	%d4,%d1
	asr.l	#1,%d1
	add.l	BEAM_RUN_Y(%a4),%d1
	swap	%d1
	add.l	%d3,BEAM_RUN_X(%a4)
	add.l	%d4,BEAM_RUN_Y(%a4)
	move.w	%d0,%d2
	addi.w	#120,%d2
	cmpi.w	#240,%d2
	bhi.s	turn
	move.w	%d1,%d2
	addi.w	#168,%d2
	cmpi.w	#336,%d2
	bhi.s	turn
	cmpa.l	%d7,%a1
	bls.s	turn
	move.w	BEAM_ANGLE(%a4),%d2	| the direction in 32 steps
	addi.w	#256,%d2
	lsr.w	#8,%d2
	lsr.w	#1,%d2
	andi.w	#31,%d2
	lsl.w	#3,%d2
	lea	-16(%a1),%a1
	move.w	(BEAM_ROWS+2,%d2.w),%d3
	ori.w	#0x34,%d3
	move.w	%d3,8(%a1)
	subq.w	#8,%d0
	andi.w	#0xFFF,%d0
	move.w	%d0,6(%a1)
	subq.w	#8,%d1
	andi.w	#0xFFF,%d1
	move.w	%d1,4(%a1)
	clr.w	2(%a1)
	movea.l	(BEAM_ROWS+4,%d2.w),%a2
	move.w	(%a2),(%a1)
turn:	move.w	BEAM_ANGLE(%a4),%d0
	add.w	BEAM_STEP(%a4),%d0
	andi.w	#0x3FFF,%d0
	move.w	%d0,BEAM_ANGLE(%a4)
	dbf	%d6,segment
	movea.l	%a1,%a0
	rts
