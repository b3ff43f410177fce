| Its frame: the both-term update, playfield 2's Y-scroll shadow 8 pixels
| on and its low word 0, the due band, then the wave lines from the line
| the shadow's pixels reach: a sine of the line's phase b shifts it across
| and bends the phase a of its second table. At the layout's end the
| program starts its task and moves on.
#include "layers.inc"

#define WAVE_Y 0x004000B8
#define LINES_R 0x0040233C
#define LINES_S 0x0040234C
#define SINE 0x00009EF6

	jmp	frame

	.section .far,"ax"
frame:	jsr	SCROLL_BOTH
	addq.w	#8,WAVE_Y
	clr.w	WAVE_Y + 2
	jsr	BAND_DUE
	bsr.s	wave
	cmpi.l	#0x019104,LAYER_LAYOUT(%a4)
	bne.s	1f
	TASK_AND_ROUTINE 0x018FDE, 0x018FDC
1:	rts

| d4 = U, then the first wave line; d5.b = a, d6.b = b; a0 = R, a1 = S.
wave:	movea.l	LINES_R,%a0
	movea.l	LINES_S,%a1
	move.w	WAVE_Y,%d0
	andi.w	#0x1FF,%d0
	move.w	#208,%d4
	sub.w	%d0,%d4
	move.w	%d4,%d1			| the 16 lines before U, held flat
	subi.w	#16,%d1
	moveq	#15,%d2
1:	cmpi.w	#LINES,%d1
	bcc.s	2f			| outside 0..223
	move.w	%d1,%d3
	add.w	%d3,%d3
	move.w	#63,(%a1,%d3.w)
	clr.w	(%a0,%d3.w)
2:	addq.w	#1,%d1
	dbf	%d2,1b
	move.b	LAYER_WORK(%a4),%d5
	move.b	LAYER_WORK + 1(%a4),%d6
	tst.w	%d4
	bpl.s	3f
	move.w	%d4,%d0			| lines above the screen: phases run on
	neg.w	%d0
	move.w	%d0,%d1
	lsl.w	#4,%d1
	add.b	%d1,%d5
	mulu.w	#6,%d0
	add.b	%d0,%d6
	moveq	#0,%d4
3:	move.w	%d4,%d3
	add.w	%d3,%d3
	moveq	#0,%d0
	move.b	%d6,%d0
	bsr.s	sine
	asr.w	#8,%d0
	asr.w	#5,%d0			| w1 >> 13
	move.w	%d0,%d1
	andi.w	#0x1FF,%d1
	move.w	%d1,(%a0,%d3.w)
	lsl.b	#4,%d0
	add.b	%d5,%d0
	andi.w	#0xFF,%d0
	bsr.s	sine
	asr.w	#8,%d0
	ori.w	#0x3F,%d0
	move.w	%d0,(%a1,%d3.w)
	addi.b	#16,%d5
	addq.b	#6,%d6
	addq.w	#1,%d4
	cmpi.w	#LINES,%d4
	blt.s	3b
	addq.b	#3,LAYER_WORK(%a4)
	addq.b	#1,LAYER_WORK + 1(%a4)
	rts

| d0.w := sine[d0.w], the table word of a byte index.
sine:	add.w	%d0,%d0
	move.w	(SINE,%d0.w),%d0
	rts
