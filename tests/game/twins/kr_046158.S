| Right gun burst step.
#include "guns.inc"

	jmp	burst

	.section .far,"ax"
burst:	GUN_BURST GN_RIGHT, 1, GN_RIGHT_BODY, 1

	GUN_FIRE
