| The wait after a write or erase: a fixed count of clocks with the chip
| selected and one sample at the end; a chip still busy then sets the busy
| byte. D0 and D1 are kept.

#include "eeprom.inc"

	jmp	wait

	.section .far,"ax"
wait:
	movem.l	%d0-%d1,-(%sp)
	clr.b	EEPROM_BUSY
	CHIP_DESELECT
	CLOCK_AS_IS
	CLOCK_AS_IS
	CHIP_SELECT
	move.w	#EEPROM_WAIT_CLOCKS,%d1
1:	CLOCK	0
	dbf	%d1,1b
	CLOCK_AS_IS
	tst.w	%d0
	bne	2f
	st	EEPROM_BUSY
2:	CLOCK_AS_IS
	CHIP_DESELECT
	CLOCK_AS_IS
	movem.l	(%sp)+,%d0-%d1
	rts

	CLOCK_BIT_ROUTINE
