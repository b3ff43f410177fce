| Video initialisation: playfields, text layer, line pointers, scroll
| shadows, sprite banks, line RAM, video registers, the first palette
| entries and the font. The line RAM set-up returns through A4, so it is
| entered with the game's return address, 0x000D12.
#include "boot.h"
#include "video.inc"

#define TEXT_RAM 0x0061C000
#define TEXT_WORDS 4096
#define SPRITE_BANK_CLEAR 1024 /* four longs each: the first 16 KB */
#define SPRITE_HEADERS 0x00083E
#define LINE_SETUP 0x0008D6
#define SCROLL_RESET 0x0028D0
#define VIDEO_REGISTERS 0x000DA6
#define FIRST_COLOURS 0x000D3A
#define FONT_UPLOAD 0x000824
#define INIT 0x000D06
#define AFTER_LINE_SETUP 0x000D12

	jmp	init
	.org	AFTER_LINE_SETUP - INIT
	clr.w	(LAYER_OFFSET_X - 0x408000,%a5)
	clr.w	(LAYER_OFFSET_Y - 0x408000,%a5)
	jsr	VIDEO_REGISTERS:w
	clr.l	PALETTE_RAM
	moveq	#14,%d1
	lea	PALETTE_RAM + 0x44,%a1
	lea	FIRST_COLOURS:w,%a2
1:	move.l	(%a2)+,(%a1)+
	dbra	%d1,1b
	jmp	FONT_UPLOAD:w		| the first colours start at 0x000D3A

	.section .far,"ax"
init:
	bsr	clear_screen
	bsr	clear_sprites
	pea	AFTER_LINE_SETUP
	jmp	LINE_SETUP

clear_screen:
	bsr	clear_layers
	bsr	reset_line_effects
	jmp	SCROLL_RESET
clear_layers:
	jsr	0x0026AA
	jsr	0x0026C8
	jsr	0x0026E6
	jsr	0x002710
	lea	TEXT_RAM,%a0
	clr.w	%d0
	move.w	#TEXT_WORDS - 1,%d1
2:	move.w	%d0,(%a0)+
	dbra	%d1,2b
	rts
reset_line_effects:
	RESET_LINE_EFFECTS

clear_sprites:
	moveq	#0,%d1
	lea	SPRITE_RAM,%a0
	bsr	clear_bank
	lea	SPRITE_BANK_2,%a0
	bsr	clear_bank
	jmp	SPRITE_HEADERS
clear_bank:
	move.w	#SPRITE_BANK_CLEAR - 1,%d0
3:	move.l	%d1,(%a0)+
	move.l	%d1,(%a0)+
	move.l	%d1,(%a0)+
	move.l	%d1,(%a0)+
	dbra	%d0,3b
	rts
