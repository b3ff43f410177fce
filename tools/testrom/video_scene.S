| The video test scene (video_scene.h): drawn from the main loop once a test
| sets VS_REQUEST, and on pass VS_AUTO_FRAME. Included by main.S.

#include "testrom.h"
#include "video_scene.h"

#define VS_PLAYFIELDS 0x00610000
#define VS_TEXT 0x0061C000
#define VS_CHARS 0x0061E000
#define VS_LINE 0x00620000
#define VS_PIVOT 0x00630000
#define VS_SPRITES 0x00600000
#define VS_CTRL 0x00660000

	.text
	.globl	vs_poll
vs_poll:
	tst.b	VS_REQUEST
	bne	3f
	cmpi.l	#VS_AUTO_FRAME,TR_FRAMES
	bne	1f
3:	movem.l	%d0-%d7/%a0-%a3,-(%sp)
	bsr	vs_playfields
	bsr	vs_text
	bsr	vs_pivot
	bsr	vs_sprites
	bsr	vs_lines
	lea	VS_CTRL,%a0
	lea	vs_ctrl(%pc),%a1
	moveq	#8 - 1,%d1
2:	move.l	(%a1)+,(%a0)+
	dbra	%d1,2b
	movem.l	(%sp)+,%d0-%d7/%a0-%a3
	clr.b	VS_REQUEST
	addq.l	#1,VS_DRAWN
1:	rts

| Playfield p: 2048 entries of its attribute and tile 1 + 2048 p + n.
vs_playfields:
	lea	VS_PLAYFIELDS,%a0
	lea	vs_pf_attrs(%pc),%a1
	moveq	#1,%d1
	moveq	#4 - 1,%d2
1:	move.w	(%a1)+,%d0
	move.w	#2048 - 1,%d3
2:	move.w	%d0,(%a0)+
	move.w	%d1,(%a0)+
	addq.w	#1,%d1
	dbra	%d3,2b
	dbra	%d2,1b
	rts

| Characters 1 and 2, and text rows 16-31.
vs_text:
	lea	VS_CHARS + 32,%a0
	moveq	#8 - 1,%d1
1:	move.l	#0x01234567,(%a0)+	| pixel 7 - px: byte 3 - (px >> 1), low nibble first
	dbra	%d1,1b
	move.l	#0x11111111,%d0		| pixel py + 1
	move.l	%d0,%d2
	moveq	#8 - 1,%d1
1:	move.l	%d0,(%a0)+
	add.l	%d2,%d0
	dbra	%d1,1b
	lea	VS_TEXT + 16 * 128,%a0
	move.w	#16 * 32 - 1,%d1
1:	move.w	#VS_TEXT_EVEN,(%a0)+
	move.w	#VS_TEXT_ODD,(%a0)+
	dbra	%d1,1b

	| The inputs' frame of blanks, over those rows; the inputs go inside.
	lea	TR_TEXT_INPUTS - 128 - 2,%a0
	moveq	#3 - 1,%d1
1:	moveq	#TR_TEXT_CELLS + 2 - 1,%d2
2:	move.w	#(TR_TEXT_ATTR << 8) + 0x20,(%a0)+
	dbra	%d2,2b
	lea	128 - 2 * (TR_TEXT_CELLS + 2)(%a0),%a0
	dbra	%d1,1b

	| The inputs' glyphs: a byte a row, bit 7 - px for pixel px.
	lea	vs_glyphs(%pc),%a1
1:	moveq	#0,%d0
	move.b	(%a1)+,%d0		| character code, 0 ends the list
	beq	9f
	lsl.w	#5,%d0
	lea	VS_CHARS,%a0
	adda.w	%d0,%a0
	moveq	#8 - 1,%d4
2:	move.b	(%a1)+,%d0
	moveq	#0,%d1
	moveq	#0,%d3			| bit 0 first: pixel 7 ends in the top nibble
3:	lsl.l	#4,%d1
	moveq	#VS_INPUT_PAPER,%d5
	btst	%d3,%d0
	beq	4f
	moveq	#VS_INPUT_INK,%d5
4:	or.b	%d5,%d1
	addq.w	#1,%d3
	cmpi.w	#8,%d3
	bne	3b
	move.l	%d1,(%a0)+
	dbra	%d4,2b
	bra	1b
9:	rts

| Pivot tile t, rows of 4 bytes: (t & 3) + 1 in every nibble, + 4 on odd rows.
vs_pivot:
	lea	VS_PIVOT,%a0
	moveq	#0,%d1
1:	moveq	#3,%d0
	and.w	%d1,%d0
	addq.l	#1,%d0
	mulu.l	#0x11111111,%d0
	move.l	%d0,%d2
	addi.l	#0x44444444,%d2
	moveq	#4 - 1,%d3
2:	move.l	%d0,(%a0)+
	move.l	%d2,(%a0)+
	dbra	%d3,2b
	addq.w	#1,%d1
	cmpi.w	#2048,%d1
	bne	1b
	rts

vs_sprites:
	lea	VS_SPRITES,%a0
	lea	vs_sprite_list(%pc),%a1
	move.w	#(vs_sprite_end - vs_sprite_list) / 2 - 1,%d1
1:	move.w	(%a1)+,(%a0)+
	dbra	%d1,1b
	rts

| Each record of vs_line_records: sub-block address, value, step per line,
| first line, end line. The value goes to every line of the range (growing
| by the step) and the sub-block's enable bit is set on those lines.
vs_lines:
	lea	vs_line_records(%pc),%a1
1:	move.l	(%a1)+,%d0
	beq	9f
	movem.w	(%a1)+,%d1-%d4
	movea.l	%d0,%a3			| the sub-block's words
	move.l	%d0,%d5			| its section's enable words: (section - 4) x 0x200
	lsr.l	#3,%d5
	andi.l	#0x1E00,%d5
	addi.l	#VS_LINE - 0x800,%d5
	movea.l	%d5,%a2
	move.l	%d0,%d6			| enable bit: the sub-block's number in the section
	lsr.l	#8,%d6
	lsr.l	#1,%d6
	andi.l	#3,%d6
2:	cmp.w	%d4,%d3
	bge	1b
	move.w	%d3,%d7
	add.w	%d7,%d7
	move.w	%d1,(%a3,%d7.w)
	move.w	(%a2,%d7.w),%d0
	bset	%d6,%d0
	move.w	%d0,(%a2,%d7.w)
	add.w	%d2,%d1
	addq.w	#1,%d3
	bra	2b
9:	rts

	.macro	LINES addr, value, step, from, to
	.long	VS_LINE + \addr
	.word	\value, \step, \from, \to
	.endm

	.balign	2
vs_line_records:
	| On every line: levels 0, 0, 8, 8 (opaque layers show their colours
	| exactly), the background, 1:1 zoom and one source row per line, every
	| layer off, sprite group 0 opaque at priority 8, clip window 0.
	LINES	0x6200, 0x00FF, 0, 0, 256
	LINES	0x6600, VS_BG, 0, 0, 256
	LINES	0x8000, 0x0080, 0, 0, 256
	LINES	0x8200, 0x0080, 0, 0, 256
	LINES	0x8400, 0x0080, 0, 0, 256
	LINES	0x8600, 0x0080, 0, 0, 256
	LINES	0xA200, 0, 0, 0, 256
	LINES	0xB000, 0, 0, 0, 256
	LINES	0xB200, 0, 0, 0, 256
	LINES	0xB400, 0, 0, 0, 256
	LINES	0xB600, 0, 0, 0, 256
	LINES	0x7200, 0, 0, 0, 256
	LINES	0x6000, 0x0003, 0, 0, 256
	LINES	0x7400, 0x0200, 0, 0, 256
	LINES	0x7600, 0x0008, 0, 0, 256
	LINES	0x5000, VS_CLIP0, 0, 0, 256
	LINES	0x6400, 0, 0, 0, 256
	| The bands, each layer opaque at priority 4 unless noted.
	LINES	0xB000, 0x2004, 0, VS_BAND_A, VS_BAND_B
	LINES	0xB200, 0x2004, 0, VS_BAND_B, VS_BAND_C
	LINES	0xA200, 0, VS_SCROLL_STEP, VS_BAND_B, VS_BAND_C
	LINES	0xB400, 0x2104, 0, VS_BAND_C, VS_BAND_D	| clipped by window 0
	LINES	0x8400, 0x8080, 0, VS_BAND_C, VS_BAND_D	| x_zoom 128
	LINES	0xB600, 0x2004, 0, VS_BAND_D, VS_BAND_E
	LINES	0x6400, VS_MOSAIC, 0, VS_BAND_D, VS_BAND_E
	LINES	0xB000, 0x2004, 0, VS_BAND_E, VS_BAND_F
	LINES	0x7200, 0x2006, 0, VS_BAND_E, VS_BAND_F	| text at priority 6
	LINES	0xB200, 0x6009, 0, VS_BAND_F, VS_BAND_G	| blend mode 1 at priority 9
	LINES	0x7200, 0x2005, 0, VS_BAND_F, VS_BAND_G
	LINES	0x6000, 0x2003, 0, VS_BAND_F, VS_BAND_G	| the pivot layer instead of text
	LINES	0x6200, VS_LEVELS_F, 0, VS_BAND_F, VS_BAND_G
	.long	0

vs_pf_attrs:
	.word	VS_PF_ATTR0, VS_PF_ATTR1, VS_PF_ATTR2, VS_PF_ATTR3

| Entries: tile, zoom, x, y, attributes, control, jump, unused.
vs_sprite_list:
	.word	5, 0, 100, 40, 0x0005, 0, 0, 0
	.word	6, 0x8080, 60, 230, 0x0006, 0, 0, 0
	.word	7, 0, 120, 230, 0x0107, 0, 0, 0
	.word	8, 0, 160, 230, 0x0208, 0, 0, 0
	.word	9, 0, 200, 228, 0x0009, 0, 0, 0		| block: start
	.word	10, 0, 0, 0, 0xD400, 0, 0, 0		| right of it, colour kept
	.word	11, 0, 0, 0, 0xB400, 0, 0, 0		| below the start
	.word	12, 0, 0, 0, 0xD400, 0, 0, 0		| right of that
	.word	0, 0, 0, 0x8000, 0, 0x0300, 0, 0	| control entry: six pixel bits
	.word	0, 0, 0, 0, 0, 0, 0x8009, 0		| jumps to itself: the end
vs_sprite_end:

| Playfields at x = y = 0: ((v x 4) XOR 0xFC) - 0x2E00 = 0 for v = X + bias =
| 0xBBF; y = (Y + 0x80) x 2 = 0 for Y = 0xFF80. Text/pivot offsets 0.
vs_ctrl:
	.long	0x01BF02BF, 0x03BF04BF, 0xFF80FF80, 0xFF80FF80, 0, 0, 0, 0

| Character code and eight rows of each glyph of the printed inputs.
vs_glyphs:
	.byte	0x20, 0, 0, 0, 0, 0, 0, 0, 0			| blank
	.byte	0x30, 0, 0x38, 0x44, 0x4C, 0x54, 0x64, 0x44, 0x38	| 0
	.byte	0x31, 0, 0x10, 0x30, 0x10, 0x10, 0x10, 0x10, 0x38	| 1
	.byte	0x32, 0, 0x38, 0x44, 0x04, 0x08, 0x10, 0x20, 0x7C	| 2
	.byte	0x33, 0, 0x7C, 0x08, 0x10, 0x08, 0x04, 0x44, 0x38	| 3
	.byte	0x34, 0, 0x08, 0x18, 0x28, 0x48, 0x7C, 0x08, 0x08	| 4
	.byte	0x35, 0, 0x7C, 0x40, 0x78, 0x04, 0x04, 0x44, 0x38	| 5
	.byte	0x36, 0, 0x18, 0x20, 0x40, 0x78, 0x44, 0x44, 0x38	| 6
	.byte	0x37, 0, 0x7C, 0x04, 0x08, 0x10, 0x20, 0x20, 0x20	| 7
	.byte	0x38, 0, 0x38, 0x44, 0x44, 0x38, 0x44, 0x44, 0x38	| 8
	.byte	0x39, 0, 0x38, 0x44, 0x44, 0x3C, 0x04, 0x08, 0x30	| 9
	.byte	0x41, 0, 0x38, 0x44, 0x44, 0x7C, 0x44, 0x44, 0x44	| A
	.byte	0x42, 0, 0x78, 0x44, 0x44, 0x78, 0x44, 0x44, 0x78	| B
	.byte	0x43, 0, 0x38, 0x44, 0x40, 0x40, 0x40, 0x44, 0x38	| C
	.byte	0x44, 0, 0x70, 0x48, 0x44, 0x44, 0x44, 0x48, 0x70	| D
	.byte	0x45, 0, 0x7C, 0x40, 0x40, 0x78, 0x40, 0x40, 0x7C	| E
	.byte	0x46, 0, 0x7C, 0x40, 0x40, 0x78, 0x40, 0x40, 0x40	| F
	.byte	0
	.balign	2
