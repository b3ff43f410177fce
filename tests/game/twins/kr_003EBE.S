| Read all: the sixteen words of the settings image into work RAM, each by a
| READ command, then the unpacking. D6 counts the words, D7 the loop.

#include "eeprom.inc"

	jmp	read_all

	.section .far,"ax"
read_all:
	lea	EEPROM_IMAGE,%a0
	moveq	#0,%d6
	moveq	#15,%d7
1:	move.w	%d6,%d0
	bsr	read_word
	move.w	%d0,(%a0)+
	addq.w	#1,%d6
	move.w	#0,EEPROM_WATCHDOG
	dbf	%d7,1b
	jmp	0x003EDA

| D0.w = word address; returns D0 = the word. Interrupts masked meanwhile.
read_word:
	move.w	%sr,-(%sp)
	move.l	%d7,-(%sp)
	ori.w	#0x0700,%sr
	move.l	%d1,-(%sp)
	move.w	%d0,%d7
	lsl.w	#8,%d7
	lsl.w	#2,%d7
	CHIP_SELECT
	CLOCK	0
	CLOCK	1			| start bit
	CLOCK	1			| READ: 10
	CLOCK	0
	SEND_TOP_BITS %d7, 6, %d1
	move.w	#0xFFFF,%d1
	moveq	#15,%d7
2:	CLOCK	0
	lsl.w	#1,%d1
	or.w	%d0,%d1
	dbf	%d7,2b
	CLOCK	0
	CHIP_DESELECT
	CLOCK_AS_IS
	move.w	%d1,%d0
	move.l	(%sp)+,%d1
	move.l	(%sp)+,%d7
	move.w	(%sp)+,%sr
	rts

	CLOCK_BIT_ROUTINE
