| The weave's animated part: its frame and y offset by the weave counter,
| stepped through the fighter's animation record.
#include "fighter.inc"

	jmp	part			| the frame tables follow at 0x040DE4

	.section .far,"ax"
part:	moveq	#0,%d1
	move.b	SF_WEAVE(%a4),%d1
	addq.b	#8,%d1
	lsr.b	#4,%d1
	add.w	%d1,%d1
	move.w	(SF_ANIM_FRAMES,%d1.w),%d5
	move.w	(SF_ANIM_OFFSETS,%d1.w),%d1
	ext.l	%d1
	add.l	OBJ_POS_Y(%a4),%d1
	lea	SF_ANIM(%a4),%a3
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Z(%a4),%d2
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	jsr	SF_SEQUENCER
	rts
