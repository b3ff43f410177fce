| Work RAM test, going on at 0x0017D8 for the palette RAM test.
#include "selftest.inc"

	jmp	test			| the palette test is at 0x0017D8

	.section .far,"ax"
test:
	lea	PALETTE_TEST,%a1
	lea	WORK_RAM,%a2
	move.l	#WORK_RAM_BYTES,%d0
	jmp	WORD_TEST
