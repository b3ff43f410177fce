| Ramp: n = d7.w + 1 lines from distance d0 to d2 and height d1 to d3
| (16.16), sampled into the band list at a1. Lines too low (height below
| 255), of a mode that draws nothing, or too close to count are skipped,
| moving the counter start on; then each line is a band: distance >> 8, the
| height above 255 and 256 less that height >> the shift, until a line
| falls too low or too close.

#include "tests/game/twins/raster.h"

	jmp	ramp

| The skipping of one line: on to the bands when it counts, else \skip and
| the next line; all skipped, the list is empty.
.macro	SKIP_LINES skip
.Lline\@:
	move.l	%d1,%d2
	swap	%d2
	sub.w	%d5,%d2			| height - 255
	bmi.s	.Lskipped\@
	move.b	%d6,%d3
	andi.b	#0x30,%d3
	bne.s	.Lskipped\@
	move.w	%d2,%d3
	asr.w	%d6,%d3
	bne	bands
.Lskipped\@:
	\skip
	dbf	%d7,.Lline\@
	move.w	#0xFFFF,BAND_DIRECTION(%a1)
	rts
.endm

.macro	MOVE_ON
	add.l	%a2,%d0
	add.l	%a3,%d1
	addq.w	#1,BAND_COUNTER(%a1)
.endm

.macro	STAY
	subq.w	#1,BAND_COUNTER(%a1)
.endm

	.section .far,"ax"
ramp:	move.w	%d5,BAND_COUNTER(%a1)
	clr.w	BAND_DIRECTION(%a1)
	tst.b	%d4
	beq.s	1f
	move.w	#1,BAND_DIRECTION(%a1)
1:	lea	BANDS(%a1),%a0
	moveq	#0,%d5
	move.w	%d7,%d5
	addq.l	#1,%d5			| lines
	sub.l	%d0,%d2
	divs.l	%d5,%d2
	movea.l	%d2,%a2			| distance step
	sub.l	%d1,%d3
	divs.l	%d5,%d3
	movea.l	%d3,%a3			| height step
	move.w	#256,%d4
	move.w	#255,%d5
	tst.w	BAND_DIRECTION(%a1)
	bne.s	rising
	SKIP_LINES MOVE_ON
rising:	SKIP_LINES STAY

bands:	move.l	%d1,%d2
	swap	%d2
	sub.w	%d5,%d2
	bmi.s	2f
	move.l	%d0,%d3
	asr.l	#8,%d3
	move.l	%d3,(%a0)
	move.w	%d2,4(%a0)
	asr.w	%d6,%d2
	beq.s	2f			| stored, not counted
	move.w	%d4,%d3
	sub.w	%d2,%d3
	move.w	%d3,6(%a0)
	addq.l	#BAND_SIZE,%a0
	add.l	%a2,%d0
	add.l	%a3,%d1
	dbf	%d7,bands
2:	move.l	%a0,%d2
	sub.l	%a1,%d2
	lsr.l	#3,%d2
	subq.w	#2,%d2			| the complete bands - 1
	move.w	%d2,BAND_LAST(%a1)
	rts
