| Erase/write disable: the EWDS command 0 1 00 00 0000.

#include "eeprom.inc"

	jmp	disable

	.section .far,"ax"
disable:
	SHORT_COMMAND 0x4000

	CLOCK_BIT_ROUTINE
