| Word test of the area with four patterns.
#include "selftest.inc"

	jmp	test			| the next step's entry is at 0x001816

	.section .far,"ax"
test:
	WORD_STEP 0xFFFF, 0x001808
	WORD_STEP 0x5555, WORD_TEST_AAAA
	WORD_STEP 0xAAAA, WORD_TEST_ZERO
	WORD_STEP 0x0000, 0x001832
	jmp	(%a1)
