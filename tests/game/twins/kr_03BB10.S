| Sequence frame, a4 = the sequence: the wait counts down, and when it has
| run out the items at the script follow one another: pieces, sounds, and
| at last the end, which frees the sequence. The transforms a sequence
| turns its pieces by follow, at their own addresses.
#include "sequence.inc"

	jmp	frame
	.org	MIRROR_BOTH - SEQUENCE_FRAME
	neg.l	%d0
	neg.l	%d3
	neg.l	%d1
	neg.l	%d4
	rts
	.org	MIRROR_X - SEQUENCE_FRAME
	neg.l	%d0
	neg.l	%d3
	rts
	.org	MIRROR_Y - SEQUENCE_FRAME
	neg.l	%d1
	neg.l	%d4
	rts
	.org	SCROLL_MIRROR_BOTH - SEQUENCE_FRAME
	neg.l	%d1
	neg.l	%d4
	neg.l	%d0
	neg.l	%d3
	bra.s	.Lscroll
	.org	SCROLL_MIRROR_X - SEQUENCE_FRAME
	neg.l	%d0
	neg.l	%d3
	bra.s	.Lscroll
	.org	SCROLL_MIRROR_Y - SEQUENCE_FRAME
	neg.l	%d1
	neg.l	%d4
	.org	SCROLL_KEEP_BOTH - SEQUENCE_FRAME
.Lscroll:
	jmp	scroll
	.org	KEEP_BOTH - SEQUENCE_FRAME
	rts

	.section .far,"ax"
| The piece moves with the scenery: the camera's y and z motion out of its
| velocity.
scroll:	sub.l	CAMERA_DY,%d4
	sub.l	CAMERA_DZ,%d5
	rts

	SEQUENCE_ITEMS frame
