| Unpack: the settings image into the option bytes. D7.w = the settings word;
| D0.w and D1.b are left with the coin slot 2 nibbles.

#include "eeprom.h"

| The settings word's bit \bit as 0 or 1 into byte \to.
.macro	SETTINGS_BIT bit, to
	btst	#\bit,%d7
	sne	%d0
	neg.b	%d0
	move.b	%d0,\to
.endm

| Coin byte \from split into its high nibble at \high and low at \low.
.macro	NIBBLES from, high, low
	clr.w	%d0
	move.b	\from,%d0
	move.b	%d0,%d1
	lsr.w	#4,%d0
	andi.b	#0x0F,%d1
	move.b	%d0,\high
	move.b	%d1,\low
.endm

	jmp	unpack

	.section .far,"ax"
unpack:
	move.w	EEPROM_SETTINGS,%d7
	SETTINGS_BIT 2, 0x004022AE
	SETTINGS_BIT 15, 0x004022AF
	SETTINGS_BIT 14, 0x004022B0
	SETTINGS_BIT 13, 0x004022B4
	move.b	0x004022D6,0x004022B1
	lea	0x004022DA,%a0
	lea	0x004022BC,%a1
	moveq	#5,%d0
1:	move.b	(%a0)+,(%a1)+
	dbf	%d0,1b
	move.b	0x004022D7,0x004022B2
	move.b	0x004022D8,0x004022B3
	move.b	0x004022D9,0x004022B5
	NIBBLES	0x004022CE, 0x004022B6, 0x004022B7
	NIBBLES	0x004022CF, 0x004022B8, 0x004022B9
	move.b	0x004022D0,0x004022BA
	move.b	0x004022D1,0x004022BB
	rts
