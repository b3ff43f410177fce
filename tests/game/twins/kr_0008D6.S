| Line RAM set-up: eight control columns from the ROM's bytes, 32 layer
| columns from its words, the control shadows, the line effects reset and
| the first fade word; returns through A4.
#include "video.inc"

#define SETUP_BYTES 0x000A34
#define SETUP_WORDS 0x000A3C
#define LAYER_COLUMNS 0x624000
#define FADE_COLUMN 0x626000
#define FADE_FORCE 0x004000EC
#define FADE_HOLD 0x004000ED

| count words of src from A2 on (count in a register).
.macro	WORDS count, src
	subq.w	#1,\count
.Lword\@:
	move.w	\src,(%a2)+
	dbra	\count,.Lword\@
.endm

	jmp	setup			| the set-up tables start at 0x000A34

	.section .far,"ax"
setup:
	movea.l	(%sp)+,%a4
	| Control columns: D2 = F, D3 = G, D1 = V; the lines before the band
	| get F, the band V, the lines after it V | 0x0F.
	lea	LINE_RAM,%a2
	lea	SETUP_BYTES,%a1
	move.w	#0x100F,%d2
	move.w	#0x1000,%d3
	moveq	#7,%d7
column:
	move.w	%d3,%d1
	or.b	(%a1)+,%d1
	moveq	#32,%d4
	moveq	#1,%d6
	tst.b	SCREEN_FLIP
	beq	1f
	exg	%d4,%d6
1:	move.w	#223,%d5
	WORDS	%d4, %d2
	WORDS	%d5, %d1
	move.w	%d1,%d2
	ori.w	#0x0F,%d2
	WORDS	%d6, %d2
	addi.w	#0x400,%d2
	move.w	%d2,%d3
	andi.w	#0xFFF0,%d3
	dbra	%d7,column

	| Layer columns: the band of column c of group g and of its copy get
	| ROM word 8g + 2c.
	lea	LAYER_COLUMNS + 31 * 2,%a2
	tst.b	SCREEN_FLIP
	beq	2f
	lea	LAYER_COLUMNS + 1 * 2,%a2
2:	lea	SETUP_WORDS,%a1
	moveq	#31,%d7
layer:
	move.w	(%a1)+,%d1
	movea.l	%a2,%a0
	move.w	#223,%d5
3:	move.w	%d1,LINE_COPY(%a0)
	move.w	%d1,(%a0)+
	dbra	%d5,3b
	lea	LINE_COLUMN_BYTES(%a2),%a2
	move.w	%d7,%d0
	andi.w	#3,%d0
	bne	4f
	lea	0x1000 - 4 * LINE_COLUMN_BYTES(%a2),%a2	| the next group
4:	dbra	%d7,layer

	clr.b	FADE_FORCE
	clr.b	FADE_HOLD
	move.w	0x000A4C,0x4000D4
	move.w	0x000A4E,0x4000D6
	move.w	0x000A4E,0x4000EA
	move.w	0x000A50,0x4000D8
	move.w	0x000A52,0x4000DA
	move.w	0x000A56,0x4000DC
	move.w	0x000A58,0x4000DE
	move.w	0x000A5A,0x4000E0
	move.w	0x000A74,0x4000E2
	move.w	0x000A76,0x4000E4
	move.w	0x000A78,0x4000E6
	move.w	0x000A7A,0x4000E8

	move.l	%a4,-(%sp)
	bsr	reset_line_effects
	movea.l	(%sp)+,%a4
	tst.b	SCREEN_FLIP
	bne	5f
	move.w	#0x0800,FADE_COLUMN
	jmp	(%a4)
5:	move.w	#0x0800,FADE_COLUMN + 0x1FE
	jmp	(%a4)

reset_line_effects:
	RESET_LINE_EFFECTS
