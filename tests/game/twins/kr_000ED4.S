| Line RAM refresh, while the video update is enabled: the control words
| and the fade word on their line, then three flag groups, each writing
| the words its low four flag bits select and refilling its column when
| its flags changed or have a bit above the fourth, then the raster tables
| when their switches are on. Flipped, the lines are those of the other
| end of the screen.
#include "video_regs.h"

| Word at \from to the control line at \at past the base in a1.
.macro	CONTROL from, at
	move.w	\from,\at(%a1)
.endm

| Flag bit \bit of d6 set: the word at \from to two lines of the base.
.macro	FLAG_WORD bit, from, at1, at2
	btst	#\bit,%d6
	beq	.Lclear\@
	move.w	\from,\at1(%a1)
	move.w	\from,\at2(%a1)
.Lclear\@:
.endm

| A flag group's flags into d6, remembered as the previous ones.
.macro	FLAGS_IN at
	move.b	LINE_FLAGS + 2 * \at + 1,%d1
	move.b	LINE_FLAGS + 2 * \at,%d6
	move.b	%d6,LINE_FLAGS + 2 * \at + 1
.endm

| The group's column refilled from \base when the flags in d6 have a bit
| above the fourth or differ from the previous ones in d1.
.macro	REFILL column, base
	cmpi.b	#15,%d6
	bhi	.Lfill\@
	cmp.b	%d1,%d6
	beq	.Lkept\@
.Lfill\@:
	lea	\column,%a0
	move.w	#\base,%d0
	bsr	column_fill
.Lkept\@:
.endm

| 112 longs of the raster table at \from to \at past the line in a3.
.macro	TABLE from, at
	lea	\from,%a2
	lea	\at(%a3),%a0
	move.w	#RASTER_LONGS - 1,%d1
.Lcopy\@:
	move.l	(%a2)+,(%a0)+
	dbf	%d1,.Lcopy\@
.endm

	jmp	line_ram		| the next routine is at 0x000FE0

	.section .far,"ax"
line_ram:
	tst.b	VIDEO_UPDATE_ENABLE
	beq	9f
	lea	LINE_BASE,%a1
	lea	FADE_LINE,%a2
	lea	LINE_TABLES,%a3
	tst.b	SCREEN_FLIP
	beq	1f
	lea	LINE_BASE_FLIPPED,%a1
	lea	FADE_LINE_FLIPPED,%a2
	lea	LINE_TABLES_FLIPPED,%a3
1:	CONTROL	LAYER_CONTROL,0x1C00
	CONTROL	LAYER_CONTROL + 4,0x2000
	CONTROL	LAYER_CONTROL + 6,0x2200
	CONTROL	LAYER_CONTROL + 8,0x2E00
	CONTROL	LAYER_CONTROL + 10,0x3000
	CONTROL	LAYER_CONTROL + 12,0x3200
	CONTROL	LAYER_CONTROL + 14,0x6C00
	CONTROL	LAYER_CONTROL + 16,0x6E00
	CONTROL	LAYER_CONTROL + 18,0x7000
	CONTROL	LAYER_CONTROL + 20,0x7200
	tst.b	SCREEN_FADE_HOLD
	bmi	3f
	tst.b	SCREEN_FADE_FORCE
	bmi	2f
	move.w	BASE_FADE,(%a2)
	bra	3f
2:	move.w	SCREEN_FADE,(%a2)
3:	FLAGS_IN 0
	FLAG_WORD 2,LINE_WORDS,0,0x800
	FLAG_WORD 3,LINE_WORDS + 2,0x200,0xA00
	REFILL	LINE_RAM,0x1000
	FLAGS_IN 1
	FLAG_WORD 0,LINE_WORDS + 4,0x5C00,0x6400
	FLAG_WORD 1,LINE_WORDS + 6,0x5E00,0x6600
	FLAG_WORD 2,LINE_WORDS + 8,0x6000,0x6800
	FLAG_WORD 3,LINE_WORDS + 10,0x6200,0x6A00
	REFILL	LINE_RAM + 0xC00,0x2800
	FLAGS_IN 2
	FLAG_WORD 0,LAYER_DEPTH,0x3C00,0x4400
	FLAG_WORD 1,LAYER_DEPTH + 2,0x3E00,0x4600
	FLAG_WORD 2,LAYER_DEPTH + 4,0x4000,0x4800
	FLAG_WORD 3,LAYER_DEPTH + 6,0x4200,0x4A00
	REFILL	LINE_RAM + 0x800,0x2000
	tst.b	TABLE_COPY
	beq	4f
	TABLE	RASTER_T0,0
	TABLE	RASTER_T2,0x4000
	TABLE	RASTER_T1,0x6000
4:	tst.b	TABLE_COPY + 1
	beq	9f
	TABLE	RASTER_T0,0
	TABLE	RASTER_T2,0xC00
9:	rts

| Column fill: the column at a0 from the base word in d0 and the flags in
| d6 (their high nibble into the base unless double-buffered): 32 lines of
| the base with its low nibble set, then 223 of it with the flags' low
| nibble inverted, then one more of the first; upward, or downward from
| the last line when flipped. Leaves a0 at the last word written.
column_fill:
	tst.b	FILL_PLAIN
	bne	1f
	move.b	%d6,%d1
	andi.b	#0xF0,%d1
	or.b	%d1,%d0
1:	ori.b	#0x0F,%d0
	move.l	%d2,-(%sp)
	move.b	%d6,%d2
	not.b	%d2
	andi.w	#0x000F,%d2
	move.w	%d0,-(%sp)
	andi.w	#0xFFF0,(%sp)
	or.w	(%sp)+,%d2
	tst.b	SCREEN_FLIP
	bne	5f
	moveq	#31,%d1
2:	move.w	%d0,(%a0)+
	dbf	%d1,2b
	move.w	#222,%d1
3:	move.w	%d2,(%a0)+
	dbf	%d1,3b
	move.w	%d0,(%a0)
	move.l	(%sp)+,%d2
	rts
5:	lea	0x200(%a0),%a0
	moveq	#31,%d1
6:	move.w	%d0,-(%a0)
	dbf	%d1,6b
	move.w	#222,%d1
7:	move.w	%d2,-(%a0)
	dbf	%d1,7b
	move.w	%d0,-(%a0)
	move.l	(%sp)+,%d2
	rts
