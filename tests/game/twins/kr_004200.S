| Write: D0.w = word address, D1.w = the data. The WRITE command, the
| address and the sixteen data bits, most significant first, then the wait.

#include "eeprom.inc"

	jmp	write

	.section .far,"ax"
write:
	COMMAND_ENTER %d0-%d1/%d6-%d7
	move.w	%d0,%d7
	lsl.w	#8,%d7
	lsl.w	#2,%d7
	move.w	%d1,%d6
	CHIP_SELECT
	CLOCK	0
	CLOCK	1			| start bit
	CLOCK	0			| WRITE: 01
	CLOCK	1
	SEND_TOP_BITS %d7, 6, %d1
	SEND_TOP_BITS %d6, 16, %d1
	jsr	EEPROM_WAIT
	COMMAND_LEAVE %d0-%d1/%d6-%d7

	CLOCK_BIT_ROUTINE
