| Blink: the blinking colours fade toward the highlight or back toward the
| task's own colours, the two swapping every 64 frames.

#include "ranking.inc"

	jmp	blink

	.section .far,"ax"
blink:	movem.l	%d0-%d2/%a0,-(%sp)
	move.w	BLINK_OFFSET(%a1),%d0
	move.w	BLINK_COLOURS(%a1),%d1
	move.w	BLINK_STEP(%a1),%d2
	lea	BLINK_HIGHLIGHT,%a0
	tst.b	BLINK_FLAG(%a1)
	bne.s	1f
	movea.l	BLINK_HOME(%a1),%a0
1:	jsr	0x002CCA
	subq.b	#1,BLINK_COUNT(%a1)
	bne.s	3f
	tst.b	BLINK_FLAG(%a1)
	seq	BLINK_FLAG(%a1)
	andi.b	#1,BLINK_FLAG(%a1)
	move.b	#BLINK_FRAMES,BLINK_COUNT(%a1)
3:	movem.l	(%sp)+,%d0-%d2/%a0
	rts
