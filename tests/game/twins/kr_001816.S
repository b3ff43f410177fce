| The word test from its third pattern on, when the steps before it passed.
#include "selftest.inc"

	jmp	test			| the next step's entry is at 0x001824

	.section .far,"ax"
test:
	bne	1f
	WORD_STEP 0xAAAA, WORD_TEST_ZERO
	WORD_STEP 0x0000, 0x001832
1:	jmp	(%a1)
