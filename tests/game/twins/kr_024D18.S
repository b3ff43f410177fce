| Sine wobble of the calling task's frame at a6: each line's wobble word
| from two sines of running phases, the phases moved on for the next frame,
| then a third sine along the lines written into the row counters and on
| past them.

#include "tests/game/twins/raster.h"

#define PHASE_1 -48			/* long; line phase: low byte of its high word */
#define LINE_PHASE -47
#define AMPLITUDE_1 -44
#define PHASE_2 -40			/* word */
#define AMPLITUDE_2 -36
#define PHASE_3 -32			/* long; its high word steps phase 2 */
#define PHASE_G -28			/* long */
#define STEP_G -24			/* long */
#define AMPLITUDE_3 -20
#define ROW_WAVE 0x00402394		/* line 16 of the row counters */

| d = sine[d.b], a signed word (a0: the table).
.macro	SINE_OF d
	andi.w	#0xFF,\d
	add.w	\d,\d
	move.w	(%a0,\d\().w),\d
.endm

	jmp	wobble

	.section .far,"ax"
wobble:	lea	BYTE_SINE,%a0
	lea	WOBBLE_TABLE,%a1
	move.b	LINE_PHASE(%a6),%d4	| t
	move.w	PHASE_2(%a6),%d5	| v
	move.w	PHASE_3(%a6),%d6	| u
	move.w	#RASTER_LINES - 1,%d7
1:	move.w	%d4,%d0
	SINE_OF	%d0
	muls.w	AMPLITUDE_1(%a6),%d0
	move.w	%d5,%d1
	SINE_OF	%d1
	muls.w	AMPLITUDE_2(%a6),%d1
	add.l	%d1,%d0
	asr.l	#8,%d0
	tst.b	SCREEN_FLIP
	beq.s	2f
	neg.l	%d0
2:	move.w	%d0,%d1
	not.w	%d1
	andi.w	#0x003F,%d1
	andi.w	#0xFFC0,%d0
	or.w	%d1,%d0
	move.w	%d0,(%a1)+
	addq.b	#1,%d4
	move.w	%d6,%d1
	SINE_OF	%d1
	asr.w	#8,%d1
	asr.w	#1,%d1
	addi.w	#32,%d1
	add.w	%d1,%d5
	addq.w	#1,%d6
	dbf	%d7,1b

	addi.l	#0x11000,PHASE_1(%a6)
	addq.w	#1,PHASE_2(%a6)
	move.l	RNG_STATE,%d0
	add.l	%d0,PHASE_3(%a6)

	lea	ROW_WAVE,%a1
	move.l	PHASE_G(%a6),%d2
	move.w	AMPLITUDE_3(%a6),%d3
	add.w	%d3,%d3
	add.w	%d3,%d3
	move.w	#RASTER_LINES - 1,%d7
3:	move.l	%d2,%d0
	swap	%d0
	SINE_OF	%d0
	muls.w	%d3,%d0
	swap	%d0
	tst.b	SCREEN_FLIP
	beq.s	4f
	neg.w	%d0
4:	andi.w	#0x1FF,%d0
	move.w	%d0,(%a1)+
	add.l	STEP_G(%a6),%d2
	dbf	%d7,3b
	subq.w	#1,PHASE_G(%a6)
	rts
