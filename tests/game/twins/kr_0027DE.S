| Column fill: the visible lines of the line-RAM column at A0 and of its
| copy get D0.w, the lines around them 0; A0 goes on to the next column.
#include "video.inc"

.macro	LINES count, value
	move.w	#\count - 1,%d1
.Lline\@:
	move.w	\value,LINE_COPY(%a0)
	move.w	\value,(%a0)+
	dbra	%d1,.Lline\@
.endm

	jmp	fill			| the layer bits are set from 0x00283C

	.section .far,"ax"
fill:
	tst.b	SCREEN_FLIP
	bne	flipped
	LINES	31, #0
	LINES	224, %d0
	LINES	1, #0
	rts
flipped:
	LINES	1, #0
	LINES	224, %d0
	LINES	31, #0
	rts
