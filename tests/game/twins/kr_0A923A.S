| Split group, late form: the body; before frame 1248 the two halves, from
| then on sound 27 asked for, the whole sprite in four parts, its front and
| four parts that appear one after another as their counters in the locals
| at a2 reach 0; last the front part at x 0.

#include "scene.inc"

#define LATE_FRAME 1248

.macro	APPEARING k
	addq.w	#1,COUNTERS + 2 * \k(%a2)
	move.w	COUNTERS + 2 * \k(%a2),%d5
	bmi.s	.Lhidden\@
	moveq	#\k,%d5
	jsr	EMIT_032542
.Lhidden\@:
.endm

.macro	PART frame, key
	moveq	#\frame,%d5
	move.w	#\key,%d2
	jsr	EMIT_FRAME
.endm

	jmp	group

	.section .far,"ax"
group:	SPLIT_BODY
	lea	0xC65B0,%a0
	cmpi.w	#LATE_FRAME,SCENE_FRAME
	bcc.s	1f
	SPLIT_HALVES
	bra	9f
1:	GATE_CLOSED 2f
2:	PART	3, 275
	PART	2, 274
	PART	1, 273
	PART	0, 272
	move.w	#275,%d2
	EMIT	EMIT_DEFINITION, 0xC656E
	lea	0xC6592,%a0
	move.w	#275,%d2
	APPEARING 0
	APPEARING 1
	APPEARING 2
	APPEARING 3
9:	moveq	#0,%d0
	EMIT	EMIT_DEFINITION, 0xC65C8
	rts
