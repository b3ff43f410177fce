| The word test's last pattern, when the steps before it passed.
#include "selftest.inc"

	jmp	test			| the long test is at 0x001836

	.section .far,"ax"
test:
	bne	1f
	WORD_STEP 0x0000, 0x001832
1:	jmp	(%a1)
