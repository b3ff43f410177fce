| Erase/write enable: the EWEN command 0 1 00 11 0000.

#include "eeprom.inc"

	jmp	enable

	.section .far,"ax"
enable:
	SHORT_COMMAND 0x4C00

	CLOCK_BIT_ROUTINE
