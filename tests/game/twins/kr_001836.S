| Long test of the area with four patterns.
#include "selftest.inc"

	jmp	test			| the failure reports follow at 0x0018B2

	.section .far,"ax"
test:
	LONG_STEP 0x00FFFFFF, 0x001842
	LONG_STEP 0x00555555, 0x001852
	LONG_STEP 0x00AAAAAA, 0x001862
	LONG_STEP 0x00000000, 0x00186E
	jmp	(%a1)
