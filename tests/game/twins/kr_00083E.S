| Sprite bank headers: the control entries at the start of both banks, set
| for the screen flip; the game then fills the second bank.
#include "video.h"

| The header of one bank: its word 5 and entry 1's offsets by the flip.
.macro	HEADER bank, word5, offsets
	move.w	#0xFFFF,\bank + 0x02
	move.w	#0x07FF,\bank + 0x04
	move.w	#0x8000,\bank + 0x06
	move.w	\word5,\bank + 0x0A
	move.l	\offsets,\bank + 0x14
	move.w	#0x5000,\bank + 0x24
	move.w	#0x0000,\bank + 0x26
.endm

	jmp	headers			| the line RAM set-up is at 0x0008D6

	.section .far,"ax"
headers:
	move.w	#0x0100,%d0
	move.l	#0xA0CE008F,%d1
	tst.b	SCREEN_FLIP
	beq	1f
	move.w	#0x2100,%d0
	move.l	#0xA1320071,%d1
1:	HEADER	SPRITE_RAM, %d0, %d1
	addq.w	#1,%d0			| the bank bit
	HEADER	SPRITE_BANK_2, %d0, %d1
	clr.b	0x40000C
	move.b	#1,0x40000D
	move.l	#SPRITE_BANK_2,SPRITE_BANK
	lea	SPRITE_BANK_2,%a0
	rts
