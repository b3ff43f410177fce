| Sequence start, a4 = the sequence: the transform picked from the plain
| or the scroll-taking table by spawn bytes +66 and +67, the frame as its
| state, then the first item's wait loaded and the items of this frame
| placed.
#include "sequence.inc"

	jmp	start

	.section .far,"ax"
start:	moveq	#0,%d0
	move.b	SEQUENCE_MIRROR(%a4),%d0
	andi.w	#3,%d0
	lea	TRANSFORMS_PLAIN,%a0
	tst.b	SEQUENCE_SCROLLS(%a4)
	beq.s	1f
	lea	TRANSFORMS_SCROLL,%a0
1:	add.w	%d0,%d0
	adda.w	(%a0,%d0.w),%a0
	move.l	%a0,SEQUENCE_TRANSFORM(%a4)
	move.l	#SEQUENCE_FRAME,SEQUENCE_STATE(%a4)
	movea.l	SEQUENCE_SCRIPT(%a4),%a3
	bra	.Lnext

	SEQUENCE_ITEMS frame
