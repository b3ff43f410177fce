| A line of zoomed sprites from an object's start point toward its end
| point: four records at the start, then one record a 24th further on
| each, until the records run out.
#include "title.h"

#define PRE_PROJECTED_ZOOMED 0x0002EDCC

| The next line record at a2: definition, key, frame, zoom and colour.
.macro	NEXT_RECORD
	movea.l	(%a2)+,%a0
	move.w	(%a2)+,%d2
	move.w	(%a2)+,%d5
	move.w	(%a2)+,%d4
	move.w	(%a2)+,%d3
.endm

| One 24th of the way from \from to \to, into \step.
.macro	STEP from, to, step
	move.l	\to(%a4),%d0
	sub.l	\from(%a4),%d0
	divs.l	#24,%d0
	move.l	%d0,\step(%a4)
.endm

line:	STEP	96, 104, 112
	STEP	100, 108, 116
	clr.l	120(%a4)
	clr.l	124(%a4)
	lea	LINE_RECORDS,%a2
1:	NEXT_RECORD
	move.w	96(%a4),%d0
	move.w	100(%a4),%d1
	jsr	PRE_PROJECTED_ZOOMED
	cmpa.l	#LINE_RECORDS + 4 * 12,%a2
	bne.s	1b
2:	NEXT_RECORD
	move.l	112(%a4),%d0
	add.l	%d0,120(%a4)
	move.l	116(%a4),%d0
	add.l	%d0,124(%a4)
	move.w	96(%a4),%d0
	add.w	120(%a4),%d0
	move.w	100(%a4),%d1
	add.w	124(%a4),%d1
	cmpa.l	#LINE_RECORDS_LAST,%a2
	bhi.s	3f
	jsr	PRE_PROJECTED_ZOOMED
	bra.s	2b
3:	rts
