| Erase: D0.w = word address. Eleven bits, most significant first: a leading
| 0, the start bit, the ERASE opcode 11, the address and a trailing 0; then
| the wait.

#include "eeprom.inc"

	jmp	erase

	.section .far,"ax"
erase:
	COMMAND_ENTER %d0-%d1/%d7
	move.w	%d0,%d7
	lsl.w	#6,%d7
	andi.w	#0x0FFF,%d7
	ori.w	#0x7000,%d7
	CHIP_SELECT
	SEND_TOP_BITS %d7, 11, %d1
	jsr	EEPROM_WAIT
	COMMAND_LEAVE %d0-%d1/%d7

	CLOCK_BIT_ROUTINE
