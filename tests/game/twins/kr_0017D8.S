| After the work RAM test: when it passed, the palette RAM test on a new
| stack, ending at 0x0017F6, which goes on at A0 when the test came back
| with A2 at the start of the palette.
#include "selftest.inc"

	jmp	test
	.org	PALETTE_TEST_END - PALETTE_TEST
	jmp	tested			| the word test starts at 0x0017FE

	.section .far,"ax"
test:
	beq	1f
	jmp	RAM_FAILED
1:	lea	BOOT_STACK,%sp
	move.l	#PALETTE_RAM_BYTES,%d0
	lea	PALETTE_TEST_END,%a1
	lea	PALETTE_RAM,%a2
	jmp	LONG_TEST
tested:
	cmpa.l	#PALETTE_RAM,%a2
	beq	1f
	jmp	PALETTE_FAILED
1:	jmp	(%a0)
